/*
 * Turns the arguments stored by the constructor into a QFileDialog and runs it modally. The title
 * and start folder are read from m_ofn when DoModal runs, so a caller sets them between
 * construction and that call. File names and folders pass through QFile's own encoding, the other
 * texts through ToQt. m_pathName is both the suggestion and the result, and a cancelled dialog
 * leaves it unchanged.
 */
#include "CFileDialog.h"

#include "CWndPrivate.h"
#include "ModalOwner.h"
#include "QtText.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

// "Name|*.a;*.b|All|*||" as Qt writes it: "Name (*.a *.b);;All (*)".
QString QtFilter(const CString& filter)
{
    const QStringList parts = ToQt(filter.c_str()).split(QLatin1Char('|'));
    QStringList filters;
    // Takes the parts in pairs: "Text|*.txt|All|*||" splits into Text, *.txt, All, * and two empty
    // parts, so the third round meets an empty name and stops. A last name without patterns is
    // dropped by the bound.
    for (int at = 0; at + 1 < parts.size(); at += 2) {
        if (parts[at].isEmpty())
            break;
        QString name = parts[at];
        const QString patterns = QString(parts[at + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A name that shows its patterns already keeps them once.
        if (!name.contains(QLatin1Char('(')))
            name += QStringLiteral(" (%1)").arg(patterns);
        filters << name;
    }
    return filters.join(QStringLiteral(";;"));
}

QWidget* OwnerWidget(CWnd* parent)
{
    QWidget* owner = CWndPrivate::WidgetOf(parent);
    return owner ? owner : ModalOwner::Front();
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : m_ofn {dwFlags, nullptr, nullptr}, m_open(bOpenFileDialog), m_defaultExtension(lpszDefExt),
      m_filter(lpszFilter), m_parent(pParentWnd), m_pathName(lpszFileName)
{
}

INT_PTR CFileDialog::DoModal()
{
    const QString fileName = QFile::decodeName(m_pathName.c_str());
    QString folder = m_ofn.lpstrInitialDir ? QFile::decodeName(m_ofn.lpstrInitialDir) : QString();
    // An explicit start folder wins; a file name without a path yields the current directory here.
    if (folder.isEmpty() && !fileName.isEmpty())
        folder = QFileInfo(fileName).absolutePath();
    QWidget* const owner = OwnerWidget(m_parent);
    QFileDialog chooser(owner, m_ofn.lpstrTitle ? ToQt(m_ofn.lpstrTitle) : QString(), folder,
                        QtFilter(m_filter));
    chooser.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    chooser.setFileMode(m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's option is the negative of the Windows flag, hence the inversion.
    chooser.setOption(QFileDialog::DontConfirmOverwrite, !(m_ofn.Flags & OFN_OVERWRITEPROMPT));
    chooser.setOption(QFileDialog::ReadOnly, m_open != FALSE);
    if (!m_defaultExtension.IsEmpty())
        chooser.setDefaultSuffix(ToQt(m_defaultExtension.c_str()));
    if (!fileName.isEmpty())
        chooser.selectFile(QFileInfo(fileName).fileName());
    chooser.setWindowModality(Qt::ApplicationModal);
    const bool chosen = chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
    // Runs after a cancel too, so it stands before the early return.
    ModalOwner::Reactivate(owner);
    if (!chosen)
        return IDCANCEL;
    m_pathName = CString(QFile::encodeName(chooser.selectedFiles().first()).toStdString());
    return IDOK;
}
