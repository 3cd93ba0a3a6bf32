/*
 * Sets the owner field and its identifier without claiming a slot.
 */
#include "Element3F.h"

#include "Field3F.h"

void Element3F::SetField(Field3F* field)
{
    SetFieldId(field ? field->GetId() : 0);
    m_pField = field;
}
