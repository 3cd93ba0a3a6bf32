/*
 * Tells whether a face takes part in a crossing.
 */
#include "CrossPoint3F.h"

#include "Edge3F.h"

bool CrossPoint3F::IsOn(const Face3F* face) const
{
    // Stops a null argument from matching a crossing that has no face.
    if (!face)
        return false;
    return m_pFace == face || (m_pEdge && m_pEdge->IsOnFace(face));
}
