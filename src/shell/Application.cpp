#include "shell/Application.h"

#include "kit/Kit.h"
#include "shell/Mode.h"
#include "shell/SaveFolders.h"
#include "shell/SceneId.h"
#include "shell/Settings.h"
#include "shell/Sound.h"
#include "shell/Text.h"

bool windowFullScreen = false;
int windowZoom = 0;

namespace {

struct ImageFile {
    ImageId slot;
    const char* path;
};

// Loaded in this order at start.
constexpr ImageFile kImageFiles[] = {
    {ImageId::Rank, "./image/rank.bmp"},           {ImageId::Blank, "./image/blank.bmp"},
    {ImageId::Font, "./image/font.bmp"},           {ImageId::FontEx, "./image/font_ex.bmp"},
    {ImageId::Blocks, "./image/blocks.bmp"},       {ImageId::Logo, "./image/logo.bmp"},
    {ImageId::Title, "./image/title.bmp"},         {ImageId::Words, "./image/words.bmp"},
    {ImageId::Frame, "./image/frame.bmp"},         {ImageId::FontBig, "./image/font_big.bmp"},
    {ImageId::WhiteFont, "./image/whitefont.bmp"}, {ImageId::FontGray, "./image/font_gray.bmp"},
    {ImageId::LogoBg, "./image/logobg.bmp"},       {ImageId::ScoreBg, "./image/scorebg.bmp"},
    {ImageId::Font16, "./image/font16.bmp"},       {ImageId::Multi, "./image/multi.bmp"},
    {ImageId::Bg00, "./image/bg00.bmp"},           {ImageId::Bg01, "./image/bg01.bmp"},
    {ImageId::Bg02, "./image/bg02.bmp"},           {ImageId::Bg03, "./image/bg03.bmp"},
    {ImageId::Bg04, "./image/bg04.bmp"},           {ImageId::Bg05, "./image/bg05.bmp"},
    {ImageId::Bg06, "./image/bg06.bmp"},           {ImageId::Bg07, "./image/bg07.bmp"},
    {ImageId::Bg08, "./image/bg08.bmp"},           {ImageId::Bg09, "./image/bg09.bmp"},
    {ImageId::Bg10, "./image/bg10.bmp"},           {ImageId::Bg11, "./image/bg11.bmp"},
};
static_assert(sizeof kImageFiles / sizeof kImageFiles[0] == 28, "28 images are loaded");

}  // namespace

Application::Application(SceneMaker makeScene)
    : graphics(), currentMode(), input(), images{}, sceneRequest(0), currentScene(-1), makeScene_(makeScene) {
    for (int& handle : images) {
        handle = -1;
    }
    sceneRequest = static_cast<int>(SceneId::Logo);
    currentScene = -1;
    currentMode = std::make_unique<Mode>();
    currentMode->init(&sceneRequest, &graphics, images, &input);
    // The construction goes on whether or not the kit started. Where it did
    // not (it has said why), no image can load: every handle stays -1, and
    // runGame ends the run before the first frame.
    if (graphics.init(windowFullScreen, windowZoom, 320, 240)) {
        for (const ImageFile& file : kImageFiles) {
            images[static_cast<int>(file.slot)] = graphics.loadImage(file.path);
        }
    }
    drawText(8, 8, &graphics, images[img(ImageId::Font)], "Now Loading...");
    graphics.endFrame();
}

// The scene goes first, before the input and the drawing object it points at.
Application::~Application() { currentMode.reset(); }

void Application::runFrame() {
    graphics.beginFrame(1);
    input.update();
    if (sceneRequest != currentScene) {
        switchScene();
    }
    currentScene = sceneRequest;
    currentMode->update();
    graphics.endFrame();
}

void Application::switchScene() {
    // The old scene is destroyed before the new one is created.
    currentMode.reset();
    if (makeScene_ != nullptr) {
        currentMode = makeScene_(sceneRequest);
    }
    if (currentMode == nullptr) {
        currentMode = std::make_unique<Mode>();
    }
    currentMode->init(&sceneRequest, &graphics, images, &input);
}

const char* imageFilePath(int slot) {
    for (const ImageFile& file : kImageFiles) {
        if (static_cast<int>(file.slot) == slot) {
            return file.path;
        }
    }
    return nullptr;
}

void readWindowSettings() {
    const Settings settings = readSettings();
    windowFullScreen = settings.fullScreen != 0;
    windowZoom = settings.zoom;
}

int runGame(SceneMaker makeScene) {
    kit::catchQuitSignals();
    readWindowSettings();
    kit::waitMilliseconds(250);
    int exitCode = 0;
    {
        // gctrl: the entry point's name for the one application object.
        Application gctrl(makeScene);
        if (!kit::isStarted()) {
            // The kit could not start (no display, or another copy runs); the
            // kit has said why on standard error.
            exitCode = 1;
        } else {
            reportUnsavableFolders();
            loadSounds();
            while (kit::processMessages() != -1) {
                gctrl.runFrame();
            }
        }
        kit::end();
    }
    return exitCode;
}

int resizeWindowForClient(void* window, int clientWidth, int clientHeight, int newWidth, int newHeight) {
    // The kit sizes its own window from "Zoom"; there is no platform window
    // to move here, so this keeps only its result.
    (void)window;
    (void)clientWidth;
    (void)clientHeight;
    (void)newWidth;
    (void)newHeight;
    return 0;
}

int countFramesPerSecond() {
    static int count = 0;
    static int result = 0;
    static unsigned int lastSecond = 0;
    static bool started = false;
    unsigned int second = kit::tickCount() / 1000;
    if (!started) {
        started = true;
        lastSecond = second;
    } else if (second != lastSecond) {
        lastSecond = second;
        result = count;
        count = 0;
    }
    count += 1;
    return result;
}
