#pragma once

#include "BitmapHeaderBlock.h"
#include "CActProc.h"
#include "ImageSettings.h"

#include <string>

struct PlanImageLayout;

// Exports the plan of the shown story, or a rectangle of it, as a BMP or JPEG
// image: drawn off screen at the configured pixel size and written with the
// settings of the image section. As a command it exports the whole drawing
// with a save dialog; SaveImage writes without any dialog or message for the
// callers that save the image beside a drawing.
class CFilePlaneSaveProc : public CActProc {
    KV_DECLARE_DYNCREATE(CFilePlaneSaveProc)

public:
    static constexpr const char* kSavedMessage = "ファイルを保存しました";
    static constexpr const char* kWriteFailedMessage = "ファイルの書き込みに失敗しました";

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;

    // The interactive export of the model rectangle: save dialog, optionally
    // the image settings page, then the result in a message box.
    void ExportPlanImage(IToolView* view, const CVector2F& first, const CVector2F& second,
                         bool showSettingsPage);
    // Writes basePath + "." + the configured format; false when nothing was written.
    bool SaveImage(IToolView* view, const CVector2F& first, const CVector2F& second,
                   const std::string& basePath);

    virtual void SetupBitmapHeader(BitmapHeaderBlock& header, int width, int height, int bitCount, int dpi);
    // Draws the rectangle on a canvas of the render header's size and writes
    // it to the path (BMP for a ".bmp" ending, else JPEG).
    virtual bool RenderToFile(IToolView* view, const std::string& path, const CVector2F& low,
                              const CVector2F& high);

    // The settings of the current settings holder; defaults without one.
    static ImageSettings CurrentSettings();

    const BitmapHeaderBlock& GetRenderHeader() const { return m_renderHeader; }
    const BitmapHeaderBlock& GetFinalHeader() const { return m_finalHeader; }

private:
    // Sizes the image, renders and writes it with the settings; the view's
    // monochrome state is put back to the application's view option.
    bool writeImage(IToolView* view, const CVector2F& first, const CVector2F& second,
                    const ImageSettings& settings);
    void setupHeaders(const PlanImageLayout& layout, const ImageSettings& settings);
    int applicationViewOption() const;
    // What the user is told when the size asked for makes too large an image
    // of the rectangle: the size and the largest that can be written; empty
    // when the size is not what stops it.
    static std::string sizeRefusal(const CVector2F& first, const CVector2F& second,
                                   const ImageSettings& settings);

    std::string m_path;
    BitmapHeaderBlock m_renderHeader;
    BitmapHeaderBlock m_finalHeader;
    int m_nGridMode = 0;
    int m_nCompass = 0;
    int m_nJpegQuality = 95;
    int m_nDpi = 0;
    int m_nAntialias = 0;
};
