// An id that names no template, control or string is a mistake in the program: a debug build
// stops at once with the id in the message, and a release build goes on as if the thing were
// empty.
#include "CDialog.h"
#include "CResourceTable.h"
#include "DataExchange.h"
#include "RowName.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

constexpr int kNoSuchId = 4711;

struct MissingId {
    const char* name;
    const char* message;        // what a debug build says before it stops
    std::function<bool()> call; // true when a release build went on quietly
};

void PrintTo(const MissingId& row, std::ostream* out)
{
    *out << row.name;
}

class MissingIdTest : public ::testing::TestWithParam<MissingId> {
protected:
    static void SetUpTestSuite() { RegisterTestTemplates(); }
};

TEST_P(MissingIdTest, StopsADebugBuildWithTheIdAndPassesQuietlyInARelease)
{
    const MissingId& row = GetParam();
#ifndef NDEBUG
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(row.call(), row.message);
#else
    EXPECT_TRUE(row.call());
#endif
}

// A dialog whose template is never built: none of its control ids names a control.
class UnbuiltDlg : public CDialog {
public:
    UnbuiltDlg() : CDialog(IDD_FORM) {}
};

// One exchange with the missing control; true when the member kept its value.
template <class Member>
bool ExchangeKeeps(BOOL bSaveAndValidate, Member kept, void (*exchange)(CDataExchange*, int, Member&))
{
    UnbuiltDlg dlg;
    CDataExchange dataExchange(&dlg, bSaveAndValidate);
    Member value = kept;
    exchange(&dataExchange, kNoSuchId, value);
    return value == kept;
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, MissingIdTest,
    ::testing::Values(
        MissingId{"DialogTemplate", "no dialog template 4711",
                  [] {
                      CDialog dlg(kNoSuchId);
                      return dlg.DoModal() == -1;
                  }},
        MissingId{"StringOfTheStringTable", "no string 4711",
                  [] {
                      CString text("kept");
                      return !CResourceTable::LoadString(kNoSuchId, text) && text == "kept";
                  }},
        MissingId{"ControlOfATextExchange", "no control 4711",
                  [] { return ExchangeKeeps<CString>(FALSE, "kept", DDX_Text); }},
        MissingId{"ControlOfANumberExchange", "no control 4711",
                  [] { return ExchangeKeeps<int>(TRUE, 3, DDX_Text); }},
        MissingId{"ControlOfAComboBoxExchange", "no control 4711",
                  [] { return ExchangeKeeps<CString>(TRUE, "kept", DDX_CBString); }},
        MissingId{"ControlOfAMessage", "no control 4711",
                  [] {
                      UnbuiltDlg dlg;
                      return dlg.SendDlgItemMessage(kNoSuchId, CB_GETCOUNT) == 0;
                  }},
        MissingId{"ControlOfAText", "no control 4711",
                  [] {
                      UnbuiltDlg dlg;
                      CString text("kept");
                      return dlg.GetDlgItemText(kNoSuchId, text) == 0 && text.IsEmpty();
                  }},
        MissingId{"ControlThatGetsTheFocusBack", "no control 4711",
                  [] {
                      UnbuiltDlg dlg;
                      dlg.FocusDlgItem(kNoSuchId);
                      return true;
                  }}),
    RowName());

} // namespace
