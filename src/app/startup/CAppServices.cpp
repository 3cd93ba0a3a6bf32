/*
 * Answers questions about settings, libraries and display by reading the application object at the
 * moment of the call; nothing is cached here, so a changed setting shows at the next call. The
 * constructor puts this object into three host slots and the destructor sets the same three to
 * null, so the application object must outlive it.
 */
#include "CAppServices.h"

#include "CPlotApp.h"
#include "ModelServices.h"

CAppServices::CAppServices(CPlotApp& app) : m_app(app)
{
    ModelServices::Install(this);
    CSettingsHost::Install(this);
    CViewHost::Install(this);
}

CAppServices::~CAppServices()
{
    ModelServices::Install(nullptr);
    CSettingsHost::Install(nullptr);
    CViewHost::Install(nullptr);
}

const CStoryData* CAppServices::GetDefaultStory(int index) const
{
    const auto& stories = m_app.GetEnvData().StoryDefaults;
    // The sign is tested before the cast, since -1 as size_t would be a huge index. With 5
    // stories, 4 gives the last one, while 5 and -1 give null.
    if (index < 0 || index >= static_cast<int>(stories.size()))
        return nullptr;
    return &stories[static_cast<size_t>(index)];
}

const CLibrarySet* CAppServices::GetLibrarySet() const
{
    return &m_app.GetLibrarySet();
}

const CCellLib* CAppServices::GetCellLib() const
{
    return &m_app.GetCellLib();
}

CVector2F CAppServices::GetArrowSize() const
{
    return m_app.GetEnvData().SpareSize1;
}

CVector2F CAppServices::GetDotSize() const
{
    return m_app.GetEnvData().SpareSize2;
}

const CDBSData& CAppServices::GetDBSData() const
{
    return m_app.GetEnvData().Grid;
}

int CAppServices::GetWallThickR() const
{
    return m_app.GetEnvData().WallThickRight;
}

int CAppServices::GetWallThickL() const
{
    return m_app.GetEnvData().WallThickLeft;
}

int CAppServices::GetWallColor() const
{
    return m_app.GetEnvData().WallColor;
}

int CAppServices::GetFoundationHeight() const
{
    return m_app.GetEnvData().FoundationHeight;
}

int CAppServices::GetFoundationMaterial(int index) const
{
    const CEnvData& env = m_app.GetEnvData();
    // Index 0 alone picks the Ogl material; 1, -1 and everything else give the Ren one.
    return index == 0 ? env.FoundationMaterialOgl : env.FoundationMaterialRen;
}

int CAppServices::GetViewOption() const
{
    return m_app.GetViewOption();
}

std::string CAppServices::GetStoryName(const CStoryData& story) const
{
    return story.GetName();
}
