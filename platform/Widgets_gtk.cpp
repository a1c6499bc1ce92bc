#include "platform/Widgets.h"

#include <wx/notebook.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace platform {

namespace {

int naturalWidth(GtkWidget* widget)
{
    gint natural = 0;
    gtk_widget_get_preferred_width(widget, nullptr, &natural);
    return natural;
}

// Padding and border on both sides, from the theme: known before the entry is laid out.
int entryMargins(GtkWidget* entry)
{
    GtkStyleContext* style = gtk_widget_get_style_context(entry);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding, border;
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    return padding.left + padding.right + border.left + border.right;
}

} // namespace

int notebookTabRowWidth(wxNotebook* notebook)
{
    // A scrollable notebook asks only for room for its arrows; without scrolling it asks for its
    // whole tab row (toolkit pages ask for no width of their own). Nothing is drawn in between.
    GtkNotebook* widget = GTK_NOTEBOOK(notebook->GetHandle());
    const gboolean scrollable = gtk_notebook_get_scrollable(widget);
    gtk_notebook_set_scrollable(widget, FALSE);
    gint minimum = 0;
    gtk_widget_get_preferred_width(GTK_WIDGET(widget), &minimum, nullptr);
    gtk_notebook_set_scrollable(widget, scrollable);
    return minimum;
}

int textFieldWidth(wxWindow* control, const std::vector<wxString>& texts)
{
    GtkWidget* widget = control->GetHandle();
    GtkWidget* entry = GTK_IS_ENTRY(widget)       ? widget
                       : GTK_IS_COMBO_BOX(widget) ? gtk_bin_get_child(GTK_BIN(widget))
                                                  : nullptr;
    if (!GTK_IS_ENTRY(entry))
        return 0;
    // One layout for all texts, in the entry's own font.
    PangoLayout* layout = gtk_widget_create_pango_layout(entry, nullptr);
    int widest = 0;
    for (const wxString& text : texts) {
        pango_layout_set_text(layout, text.utf8_str(), -1);
        int width = 0;
        pango_layout_get_pixel_size(layout, &width, nullptr);
        widest = std::max(widest, width);
    }
    g_object_unref(layout);
    int chrome = entryMargins(entry);
    if (entry != widget)
        chrome += naturalWidth(widget) - naturalWidth(entry); // the combo box's button
    return widest + chrome;
}

} // namespace platform
