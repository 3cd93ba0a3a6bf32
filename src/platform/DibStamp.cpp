/*
 * Ties each stamp to one holder: copying draws a fresh value from NewDibStamp, while moving hands
 * the value over and leaves 0 in the source.
 */
#include "DibStamp.h"

#include "CDibView.h"

#include <utility>

DibStamp::DibStamp(const DibStamp&) : m_value(NewDibStamp()) {}

DibStamp::DibStamp(DibStamp&& other) noexcept : m_value(std::exchange(other.m_value, 0)) {}

DibStamp& DibStamp::operator=(const DibStamp& other)
{
    // Self-assignment keeps the stamp, since the pixels have not changed.
    if (this != &other)
        Renew();
    return *this;
}

DibStamp& DibStamp::operator=(DibStamp&& other) noexcept
{
    if (this != &other) {
        ReleaseDibStamp(m_value);
        m_value = std::exchange(other.m_value, 0);
    }
    return *this;
}

DibStamp::~DibStamp()
{
    ReleaseDibStamp(m_value);
}

void DibStamp::Renew()
{
    ReleaseDibStamp(m_value);
    m_value = NewDibStamp();
}
