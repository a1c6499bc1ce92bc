/*
 * Writes a field and, only when the couple box exists and is ticked, its partner with the same
 * value, then flushes once; a null couple box counts as not coupled.
 */
#include "chips/zenta/CoupledWrite.h"

#include "model/ChipIF.h"

#include <wx/checkbox.h>

namespace ChipGUI_ZentA {

bool isCoupled(const wxCheckBox* couple)
{
    return couple && couple->GetValue();
}

void writeCoupled(ChipIF* chip, const std::string& field, const std::string& partner, const wxCheckBox* couple,
                  uint32_t value)
{
    chip->setBits(field, value, true);
    if (isCoupled(couple))
        chip->setBits(partner, value, true);
    chip->flush(false);
}

} // namespace ChipGUI_ZentA
