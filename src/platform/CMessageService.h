#pragma once

#include <string>

// Shows message boxes. The program installs one at start-up; until then (and in
// tests and batch runs) a headless service records the boxes instead.
class CMessageService {
public:
    virtual ~CMessageService() = default;
    virtual int Show(const std::string& text, const std::string& caption, unsigned style) = 0;

    // The installed service; never null.
    static CMessageService& Current();
    // Installs a service the caller keeps alive; null restores the headless default.
    static void Install(CMessageService* service);
};
