# Two commands do everything on a fresh Debian machine:
#   make run   installs what is missing, builds and starts the game
#   make test  installs what is missing, builds with sanitizers and runs every test
# make bench builds an optimised tree and runs the benchmarks; make clang builds the whole tree with
# clang++, warnings as errors, in build/clang; make deb builds the Debian package into build/deb and lints it;
# make fuzz builds the store's fuzz target with clang and libFuzzer in build/fuzz and runs it for
# FUZZ_SECONDS (60 unless given).

JOBS      ?= $(shell nproc)
APP_DIR   := build/app
TEST_DIR  := build/test
BENCH_DIR := build/bench
CLANG_DIR := build/clang
DEB_DIR   := build/deb
FUZZ_DIR  := build/fuzz
FUZZ_SECONDS ?= 60
GENERATOR := -G Ninja

.PHONY: run test bench clang fuzz deb deps app clean

deps:
	@scripts/install-deps

app: deps
	cmake -S . -B $(APP_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DLEXIGRID_BUILD_TESTS=OFF -DLEXIGRID_BUILD_BENCH=OFF
	cmake --build $(APP_DIR) -j $(JOBS)

run: app
	$(APP_DIR)/ui/lexigrid

test: deps
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DLEXIGRID_SANITIZE=ON -DLEXIGRID_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j $(JOBS) --target lexigrid_bench lexigrid_windows_bench lexigrid_start_bench
	scripts/run-benchmarks $(BENCH_DIR)/bench/lexigrid_bench $(BENCH_DIR)/bench/lexigrid_windows_bench \
		$(BENCH_DIR)/bench/lexigrid_start_bench

clang: deps
	cmake -S . -B $(CLANG_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DLEXIGRID_WERROR=ON
	cmake --build $(CLANG_DIR) -j $(JOBS)

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
		-DCMAKE_CXX_COMPILER=clang++ -DLEXIGRID_FUZZ=ON -DLEXIGRID_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target store_fuzzer
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/tests/store/store_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(FUZZ_DIR)/corpus

# dpkg-buildpackage writes next to the source, so the package is built from a copy under build/.
deb: deps
	rm -rf $(DEB_DIR)
	mkdir -p $(DEB_DIR)/lexigrid
	tar -c --exclude=./build --exclude=./.git . | tar -x -C $(DEB_DIR)/lexigrid
	cd $(DEB_DIR)/lexigrid && dpkg-buildpackage -b -us -uc -j$(JOBS)
	lintian --info --display-info $(DEB_DIR)/*.changes
	@ls $(DEB_DIR)/*.deb

clean:
	rm -rf build
