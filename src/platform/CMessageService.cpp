/*
 * Keeps one program-wide service pointer and, while it is null, falls back to a headless service
 * built on first use.
 */
#include "CMessageService.h"

#include "CHeadlessMessages.h"

namespace {

CMessageService* g_installed = nullptr;

CMessageService& headless()
{
    static CHeadlessMessages service;
    return service;
}

} // namespace

CMessageService& CMessageService::Current()
{
    return g_installed ? *g_installed : headless();
}

void CMessageService::Install(CMessageService* service)
{
    g_installed = service;
}
