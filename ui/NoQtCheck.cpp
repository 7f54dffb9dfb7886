// The windows of the game are written against platform/'s public headers alone: Qt is the
// platform's private dependency, so ui/ compiles without Qt's include path. This file turns a
// slip (Qt made a public dependency again) into a build error.
#if __has_include(<QWidget>) || __has_include(<QtWidgets/QWidget>)
#error "ui/ sees Qt's headers: link Qt privately to lexigrid_platform"
#endif
