// The ZentD option set: target defaults, the Option dialog's pages and what OK stores and sends.
#include "model/ChipIF.h"
#include "options/Option.h"
#include "options/OptionDialog.h"
#include "options/Settings.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/notebook.h>

#include <set>

namespace {

using Requests = std::vector<std::string>;

// Every key below a path, as "sub/group/entry" texts.
void collectKeys(wxConfigBase& store, const wxString& path, const std::string& prefix, std::set<std::string>& keys)
{
    // The current path is saved here and restored at the end, so the recursion into groups leaves
    // the caller's position in the store unchanged.
    const wxString old = store.GetPath();
    store.SetPath(path);
    wxString name;
    long cookie = 0;
    // Entries at this level get the prefix as it stands, so an entry "IfType" reached through
    // group "Target0" becomes "Target0/IfType".
    for (bool more = store.GetFirstEntry(name, cookie); more; more = store.GetNextEntry(name, cookie))
        keys.insert(prefix + name.ToStdString());
    // Group names are gathered first and entered only after the walk ends, because each recursive
    // call moves the store's path, and the cookie walk of this level runs on that path.
    std::vector<wxString> groups;
    cookie = 0;
    for (bool more = store.GetFirstGroup(name, cookie); more; more = store.GetNextGroup(name, cookie))
        groups.push_back(name);
    for (const wxString& group : groups)
        collectKeys(store, group, prefix + group.ToStdString() + "/", keys);
    store.SetPath(old);
}

// The sixteen keys the ZentD option is expected to hold: an IfType and an Address for each of the
// targets 0 to 7.
std::set<std::string> targetKeys()
{
    std::set<std::string> keys;
    for (int n = 0; n < 8; ++n) {
        keys.insert("Target" + std::to_string(n) + "/IfType");
        keys.insert("Target" + std::to_string(n) + "/Address");
    }
    return keys;
}

// Every case starts from an empty settings store.
struct ZentDOptions : ::testing::Test {
    // Looked up once per case; SetUp fails the case if the registry has no "ZentD".
    Option* option = Option::registry.find("ZentD");
    void SetUp() override
    {
        // Detaches and deletes the global config object, so nothing held in memory carries over
        // into this case; the file is removed after that.
        delete wxConfigBase::Set(nullptr);
        if (wxFileExists(settings::storePath()))
            wxRemoveFile(settings::storePath());
        ASSERT_NE(option, nullptr);
    }
    // Reads a key under the option's group, with "(absent)" as the fallback, so a missing key can
    // be told apart from a key stored empty.
    std::string stored(const std::string& key) const { return Option::readSetting(option->makeKey(key), "(absent)"); }
    std::set<std::string> storedKeys() const
    {
        std::set<std::string> keys;
        // The walk starts at the option's group, so keys come back relative to it, e.g.
        // "Target0/IfType".
        collectKeys(settings::store(), "/Option_ZentD", "", keys);
        return keys;
    }
};

TEST_F(ZentDOptions, DefaultsOnlyWhereAbsent)
{
    // Two values are stored before any defaults exist. writeDefaults then runs twice, which shows
    // it fills only absent keys and that a second call changes nothing.
    Option::writeSetting(option->makeKey("Target0/Address"), "4a", true);
    Option::writeSetting(option->makeKey("Target6/IfType"), "SPI", true);
    option->writeDefaults();
    option->writeDefaults();
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"Target0/IfType", "I2C(Std.)"}, {"Target0/Address", "4a"}, {"Target1/IfType", "Generic"},
        {"Target5/Address", "00"},       {"Target6/IfType", "SPI"}, {"Target6/Address", "00"},
        {"Target7/IfType", "Generic"},   {"Target7/Address", "00"},
    };
    // Target0 had no IfType, so it gets the default but keeps its Address "4a". Target6 keeps
    // "SPI" and gets only the default Address "00".
    for (const auto& c : cases)
        EXPECT_EQ(stored(c.key), c.value) << c.key;
    // The defaults create no key beyond the sixteen target keys.
    EXPECT_EQ(storedKeys(), targetKeys());
}

TEST_F(ZentDOptions, TargetBytesOnTheBoard)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    // Under the model board, target 6 is stored as "CCB". The configure requests below show it
    // sent as 04, target 0 as 01, and the rest as 00.
    EXPECT_EQ(stored("Target6/IfType"), "CCB");
    EXPECT_TRUE(m.options.applyTargets(&m.chip));
    // One configure request per target, in target order 0 to 7.
    EXPECT_EQ(m.takeRequests(), (Requests{"configure 0=01", "configure 1=00", "configure 2=00", "configure 3=00",
                                          "configure 4=00", "configure 5=00", "configure 6=04", "configure 7=00"}));
}

// Answers the modal dialog as OK does, after checking its pages.
class PressOk : public wxExpectModalBase<OptionManager::Dialog, PressOk> {
protected:
    // Acts in place of the user. It runs the dialog's init, checks the tabs, then transfers the
    // controls' data as OK would and returns wxID_OK, so showDialog takes its OK path.
    int OnInvoked(OptionManager::Dialog* dialog) const override
    {
        dialog->InitDialog();
        auto* notebook = static_cast<wxNotebook*>(dialog->FindWindow("notebook"));
        EXPECT_NE(notebook, nullptr);
        if (notebook) {
            std::vector<std::string> tabs;
            for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
                tabs.push_back(notebook->GetPageText(i).ToStdString());
                // Only the first page, Target Configuration, may hold controls; each later tab
                // must be empty.
                if (i > 0) {
                    EXPECT_TRUE(notebook->GetPage(i)->GetChildren().empty()) << tabs.back();
                }
            }
            EXPECT_EQ(tabs, (std::vector<std::string>{"Target Configuration", "Audio Clock / Data Control",
                                                      "System Control", "Interrupt Setup", "Read Reg",
                                                      "Q-Sub Output"}));
        }
        // Both steps must succeed; otherwise the values OK stores would not come from the
        // controls.
        EXPECT_TRUE(dialog->Validate() && dialog->TransferDataFromWindow());
        return wxID_OK;
    }
};

TEST_F(ZentDOptions, DialogOkStoresOnlyTheTargetsThenConfiguresAndReadsBack)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    // wxTEST_DIALOG runs the call and answers the modal dialog it opens with PressOk.
    wxTEST_DIALOG(m.options.showDialog(nullptr, &m.chip), PressOk());
    EXPECT_EQ(storedKeys(), targetKeys());
    EXPECT_EQ(stored("Target0/IfType"), "I2C(Std.)");
    EXPECT_EQ(stored("Target6/IfType"), "CCB");
    EXPECT_EQ(stored("Target1/IfType"), ""); // "Generic" is not listed: stored empty, still type 0
    const Requests requests = m.takeRequests();
    // Eight configure requests, one per target, come first, then four read runs. Element 8 reads 9
    // registers from 0x40 and element 11 reads 10 from 0x5A, the same runs readAll produces in the
    // model test.
    ASSERT_EQ(requests.size(), 12u);
    EXPECT_EQ(requests[0], "configure 0=01");
    EXPECT_EQ(requests[6], "configure 6=04");
    EXPECT_EQ(requests[8], pagetest::read(0x40, 9));
    EXPECT_EQ(requests[11], pagetest::read(0x5A, 10));
}

} // namespace
