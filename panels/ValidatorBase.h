#pragma once

#include "panels/PanelBase.h"

#include <wx/validate.h>

#include <cstdint>
#include <string>

// Ties one control of a page to one named bit field: shows the field on a refresh and, in
// the kinds that write, turns the user's action into setBits(field, value, pending) + flush.
//
// Event wiring: each kind's static event table maps its control's events, once, to virtual
// handlers. A derived kind replaces a handler by overriding it, never by adding a table entry
// for an event its base already maps, so only the override runs; it passes the event straight
// on to the toolkit with event.Skip(), or calls the base handler when it wants that behaviour.
// The tables belong to the classes, so the copy a control keeps (Clone) handles the events
// as the original would; the toolkit hands a control's events to its validator first.
class PanelBase::ValidatorBase : public wxValidator {
public:
    ValidatorBase(PanelBase* page, ChipIF* chip, const std::string& fieldName);
    ValidatorBase(const ValidatorBase& other);

    // The bound control's tool tip: the field's location text.
    virtual std::string getDescription() const;

    const std::string& getFieldName() const { return fieldName; }

protected:
    int32_t readField() const;
    // Every write from a control: set the field as pending, then one flush.
    void writeField(uint32_t value) const;

    PanelBase* page;
    ChipIF* chip;
    std::string fieldName;
};
