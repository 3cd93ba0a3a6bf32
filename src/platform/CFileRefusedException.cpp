/*
 * The base copies the message into its own text before the member takes the string over.
 */
#include "CFileRefusedException.h"

CFileRefusedException::CFileRefusedException(std::string fileName, std::string userMessage)
    : CFileException(genericException, std::move(fileName), userMessage),
      m_userMessage(std::move(userMessage))
{
}
