// Every window of the model the program was started with, as a new user meets it: each page
// brought to the front, the side panels, the register map, the Option dialog's pages and the
// About box. No control is narrower than its text needs, measured with the toolkit's text
// extent in the control's own font (a combo box: its widest item), the main frame and the
// Option dialog are as large as their content needs within the display, and a GTK warning or
// critical from start to exit fails the test (the test main's log writer).
#include "app/App.h"
#include "app/DialogAbout.h"
#include "app/FrameMain.h"
#include "app/FrameRegisterMap.h"
#include "options/OptionDialog.h"
#include "panels/Panel_PCBrivoCommunication.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <map>
#include <memory>

namespace {

int textWidth(wxWindow* control, const wxString& text)
{
    int widest = 0;
    for (const wxString& line : wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL))
        widest = std::max(widest, control->GetTextExtent(line).x);
    return widest;
}

// What a labelled control needs besides its text (indicator, padding, border): GTK's natural
// width for a control of the same kind, style and font with a label of its own, less that
// label's extent. Made on a frame of its own, so no radio group is joined.
class Chrome {
public:
    int of(wxControl* control)
    {
        const wxString key = wxString::Format("%s %ld %s", control->GetClassInfo()->GetClassName(),
                                              control->GetWindowStyleFlag(), control->GetFont().GetNativeFontInfoDesc());
        const auto known = widths.find(key);
        if (known != widths.end())
            return known->second;
        wxControl* like = make(control);
        like->SetFont(control->GetFont());
        like->InvalidateBestSize();
        const int width = like->GetBestSize().x - textWidth(like, kSample);
        like->Destroy();
        return widths[key] = width;
    }

private:
    static constexpr const char* kSample = "Sample text";

    wxControl* make(wxControl* control)
    {
        const long style = control->GetWindowStyleFlag();
        if (wxDynamicCast(control, wxButton))
            return new wxButton(frame.get(), wxID_ANY, kSample, wxDefaultPosition, wxDefaultSize, style);
        if (wxDynamicCast(control, wxCheckBox))
            return new wxCheckBox(frame.get(), wxID_ANY, kSample, wxDefaultPosition, wxDefaultSize, style);
        if (wxDynamicCast(control, wxRadioButton))
            return new wxRadioButton(frame.get(), wxID_ANY, kSample, wxDefaultPosition, wxDefaultSize,
                                     wxRB_SINGLE);
        return new wxStaticText(frame.get(), wxID_ANY, kSample, wxDefaultPosition, wxDefaultSize,
                                style & ~wxST_NO_AUTORESIZE);
    }

    std::unique_ptr<wxFrame, void (*)(wxFrame*)> frame{new wxFrame(nullptr, wxID_ANY, "chrome"),
                                                        [](wxFrame* f) { f->Destroy(); }};
    std::map<wxString, int> widths;
};

GtkWidget* entryOf(wxWindow* field)
{
    GtkWidget* widget = field->GetHandle();
    return GTK_IS_ENTRY(widget) ? widget : gtk_bin_get_child(GTK_BIN(widget));
}

// The width GTK gives a text field's or combo box's text, and the width it lays a text out in.
int textArea(wxWindow* field)
{
    GdkRectangle area;
    gtk_entry_get_text_area(GTK_ENTRY(entryOf(field)), &area);
    return area.width;
}

int laidOut(wxWindow* field, const wxString& text)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(entryOf(field), text.utf8_str());
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    return width;
}

// Why the control does not show its text whole; empty when it does, or shows no text.
std::string cut(wxWindow* window, Chrome& chrome)
{
    int room = window->GetSize().x;
    int needed = 0;
    wxString text;
    if (auto* combo = wxDynamicCast(window, wxComboBox)) {
        for (const wxString& item : combo->GetStrings())
            if (laidOut(combo, item) > needed) {
                needed = laidOut(combo, item);
                text = item;
            }
        room = textArea(combo);
    } else if (auto* field = wxDynamicCast(window, wxTextCtrl)) {
        if (field->IsMultiLine())
            return {};
        text = field->GetValue();
        needed = laidOut(field, text);
        room = textArea(field);
    } else if (auto* control = wxDynamicCast(window, wxControl);
               control && (wxDynamicCast(control, wxStaticText) || wxDynamicCast(control, wxButton) ||
                           wxDynamicCast(control, wxCheckBox) || wxDynamicCast(control, wxRadioButton))) {
        text = control->GetLabelText();
        if (!text.empty())
            needed = textWidth(control, text) + chrome.of(control);
    }
    if (room >= needed)
        return {};
    return wxString::Format("%s: %d px where \"%s\" needs %d", window->GetClassInfo()->GetClassName(), room, text,
                            needed)
        .ToStdString();
}

// Every shown control below root (not below skip) shows its text whole.
void expectReadable(wxWindow* root, const wxString& where, Chrome& chrome, wxWindow* skip = nullptr)
{
    for (wxWindow* child : root->GetChildren()) {
        if (child == skip || !child->IsShown() || child->IsTopLevel())
            continue;
        const std::string why = cut(child, chrome);
        EXPECT_TRUE(why.empty()) << where << ": " << why;
        expectReadable(child, where, chrome, skip);
    }
}

// Fixed, no smaller than its minimum, within the work area; where it is not held back by the
// work area, all tabs are in view.
void expectFitted(wxTopLevelWindow* window, wxNotebook* notebook, const wxSize& minimum)
{
    const wxSize size = window->GetSize();
    const wxSize area = wxDisplay(window).GetClientArea().GetSize();
    EXPECT_FALSE(window->HasFlag(wxRESIZE_BORDER));
    EXPECT_GE(size.x, minimum.x);
    EXPECT_GE(size.y, minimum.y);
    EXPECT_LE(size.x, area.x);
    EXPECT_LE(size.y, area.y);
    if (size.x < area.x) {
        for (size_t i = 0; i < notebook->GetPageCount(); ++i)
            EXPECT_TRUE(guitest::tabInView(notebook, i)) << window->GetTitle() << ": tab " << notebook->GetPageText(i);
    }
}

// Brings each page to the front and lets the toolkit lay it out and draw it.
template <typename Check> void walkPages(wxNotebook* notebook, Check check)
{
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        notebook->SetSelection(i);
        guitest::runLoopUntil([] { return false; }, 50);
        check(notebook->GetPage(i));
    }
}

TEST(AppReadable, EveryWindowShowsItsTextsWhole)
{
    ASSERT_TRUE(wxTheApp->CallOnInit());
    FrameMain* frame = App::instance->getFrameMain();
    ChipIF& chip = App::instance->getChipIF();
    wxNotebook* notebook = frame->getPanel()->notebook;
    Chrome chrome;
    guitest::runLoopUntil([] { return false; }, 100);
    expectFitted(frame, notebook, wxSize(780, 760));

    // At the reset values, then with two complementary patterns, so that every value text
    // shows other values.
    for (const int flip : {-1, 0x00, 0xFF}) {
        if (flip >= 0) {
            for (int a = 0; a < ChipIF::kRegisters; ++a)
                chip.setRegister(a, static_cast<uint8_t>((a * 37 + 11) ^ flip), false);
            chip.notifyAll(false);
        }
        walkPages(notebook, [&](wxWindow* page) { expectReadable(page, page->GetName(), chrome); });
        expectReadable(frame->getPanel(), "main panel", chrome, notebook);
    }
    Panel_PCBrivoCommunication* link = frame->getPanel()->linkStatus;
    for (int state = Panel_PCBrivoCommunication::NoBrivo; state <= Panel_PCBrivoCommunication::Connected; ++state) {
        link->setStatus(state);
        expectReadable(link, "link status", chrome);
    }

    FrameRegisterMap* map = frame->getRegisterMap();
    map->Show();
    guitest::runLoopUntil([] { return false; }, 50);
    expectReadable(map, "register map", chrome);
    map->Hide();

    auto* options = new OptionManager::Dialog(frame, &chip, App::instance->getOptionManager().getCurrent());
    wxNotebook* optionPages = wxDynamicCast(options->FindWindow("notebook"), wxNotebook);
    ASSERT_NE(optionPages, nullptr);
    options->Show();
    guitest::runLoopUntil([] { return false; }, 50);
    expectFitted(options, optionPages, wxSize(440, 360));
    walkPages(optionPages, [&](wxWindow* page) { expectReadable(page, "Option: " + page->GetName(), chrome); });
    expectReadable(options, "Option", chrome, optionPages);
    options->Destroy();

    auto* about = new DialogAbout(frame, &chip);
    about->Show();
    guitest::runLoopUntil([] { return false; }, 50);
    expectReadable(about, "About", chrome);
    about->Destroy();

    frame->Close(true);
    guitest::pump();
}

} // namespace
