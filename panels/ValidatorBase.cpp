/*
 * Keeps the page, the chip and the field name that each bound control needs, and sends every read,
 * write and description through the chip by that field name.
 */
#include "panels/ValidatorBase.h"

PanelBase::ValidatorBase::ValidatorBase(PanelBase* page, ChipIF* chip, const std::string& fieldName)
    : page(page), chip(chip), fieldName(fieldName)
{
}

PanelBase::ValidatorBase::ValidatorBase(const ValidatorBase& other)
    : wxValidator(other), page(other.page), chip(other.chip), fieldName(other.fieldName)
{
}

std::string PanelBase::ValidatorBase::getDescription() const
{
    return chip->describeBits(fieldName);
}

int32_t PanelBase::ValidatorBase::readField() const
{
    return chip->getBits(fieldName);
}

void PanelBase::ValidatorBase::writeField(uint32_t value) const
{
    chip->setBits(fieldName, value, true);
    chip->flush(false);
}
