/*
 * Runs the title screen in three states. First the picture fades in while the menu words ease in
 * from the right and the selector drops into place. Then the menu takes cursor moves and a choice.
 * Finally the selector flies off as everything fades, and on the 64th fly-out frame the scene of
 * the chosen item is requested. counter restarts for each state, while animCounter, zeroed only at
 * the start, keeps the selector sprite cycling through 10 cells, one every 3 frames. selector is a
 * y pixel during the slide-in, a fractional row in the menu and an x pixel in the fly-out.
 */
#include "scenes/Title.h"

#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"

namespace {

constexpr int kItems = 4;
constexpr int kMenuX = 192;
constexpr int kMenuY = 128;
constexpr int kRowHeight = 16;
constexpr int kSelectorX = 184;
constexpr int kBlendAlpha = 1;

// The scene each menu item leads to.
constexpr SceneId kItemScenes[kItems] = {SceneId::SoloPlay, SceneId::MultiPlay, SceneId::ScoreDisplay,
                                         SceneId::Option};

// Each animated value is computed in double from the stored float and stored
// back as a float; the positions drawn depend on this rounding.
float approach(float value, int weight, double target, int divisor) {
    // A weighted step toward the target. From menuX 320 toward 192, the first frame gives (7 * 320
    // + 192) / 8 = 304, closing an eighth of the gap each frame.
    return static_cast<float>((weight * static_cast<double>(value) + target) / divisor);
}

}  // namespace

Title::Title() = default;

void Title::update() {
    int picture = images[img(ImageId::Title)];
    switch (state) {
        case SlideIn:  // counter 0..64
            if (counter == 0) {
                animCounter = 0;
                menuX = 320.0f;
                selector = 240.0f;
            }
            playBgm(BgmId::Title);
            graphics->setSourceRect(0, 0, 320, 240);
            graphics->draw(picture, 0.0f, 0.0f, true, 4 * counter, 255, 255, 255);
            updateMenuSlideIn();
            // Switches on counter 64. selector becomes the row of cursor 0, which updateMenu then
            // approaches.
            if (counter >= 64) {
                state = Menu;
                selector = 0.0f;
                cursor = 0;
                counter = 0;
            }
            break;
        case Menu:  // until a choice
            graphics->setSourceRect(0, 0, 320, 240);
            graphics->draw(picture, 0.0f, 0.0f, true, 255, 255, 255, 255);
            chosen = updateMenu();
            if (chosen != -1) {
                // The fly-out reuses selector as the selector's x, starting at the menu's x, with
                // a small rightward velocity that a growing leftward acceleration reverses.
                selector = 192.0f;
                velocity = 2.0f;
                acceleration = -0.1f;
                state = FlyOut;
                counter = 0;
            }
            break;
        case FlyOut:  // counter 1..64
            graphics->setSourceRect(0, 0, 320, 240);
            graphics->draw(picture, 0.0f, 0.0f, true, 255 - 4 * counter, 255, 255, 255);
            updateFlyOut();
            // FlyOut first runs at counter 1, because the switch frame's increment comes after the
            // switch.
            if (counter >= 64) {
                *sceneRequest = static_cast<int>(kItemScenes[chosen]);
            }
            break;
        default:
            break;
    }
    counter += 1;
    animCounter += 1;
}

void Title::updateMenuSlideIn() {
    int words = images[img(ImageId::Words)];
    menuX = approach(menuX, 7, kMenuX, 8);
    selector = approach(selector, 7, kMenuY, 8);
    for (int i = 0; i < kItems; ++i) {
        graphics->setSourceRect(0, kRowHeight * i, 80, 16);
        graphics->draw(words, menuX, static_cast<float>(kMenuY + kRowHeight * i), true, 2 * counter, 255, 255,
                       255);
    }
    graphics->setSourceRect(160, kRowHeight * ((animCounter / 3) % 10), 96, 16);
    graphics->draw(words, static_cast<float>(kSelectorX), selector, true, 4 * counter, 255, 255, 255);
}

int Title::updateMenu() {
    int words = images[img(ImageId::Words)];
    // The selector starts toward a new cursor on the frame after the move.
    selector = approach(selector, 3, cursor, 4);
    graphics->setBlend(kBlendAlpha);
    for (int i = 0; i < kItems; ++i) {
        if (i == cursor) {
            continue;
        }
        graphics->setSourceRect(0, kRowHeight * i, 80, 16);
        graphics->draw(words, static_cast<float>(kMenuX), static_cast<float>(kMenuY + kRowHeight * i), false,
                       128, 255, 255, 255);
    }
    graphics->setSourceRect(80, kRowHeight * cursor, 80, 16);
    graphics->draw(words, static_cast<float>(kMenuX), static_cast<float>(kMenuY + kRowHeight * cursor), true,
                   255, 255, 255, 255);
    // Rounds the fractional row to pixels. Moving from row 0 to row 1, selector goes 0.25, 0.4375,
    // and so on, giving offsets 4, 7, and so on.
    int rowOffset = static_cast<int>(kRowHeight * static_cast<double>(selector) + 0.5);
    graphics->setSourceRect(160, kRowHeight * ((animCounter / 3) % 10), 96, 16);
    graphics->draw(words, static_cast<float>(kSelectorX), static_cast<float>(kMenuY + rowOffset), true, 255,
                   255, 255, 255);

    int repeat = input->get(0, InputKind::Repeat);
    if ((repeat & bit(InputBit::Up)) != 0) {
        playSe(SeId::Cursor);
        cursor -= 1;
    }
    if ((repeat & bit(InputBit::Down)) != 0) {
        playSe(SeId::Cursor);
        cursor += 1;
    }
    // Up and Down in one frame cancel, and the cursor wraps over the four items.
    if (cursor < 0) {
        cursor = kItems - 1;
    }
    if (cursor > kItems - 1) {
        cursor = 0;
    }
    if ((repeat & bit(InputBit::Button1)) != 0) {
        playSe(SeId::Decide);
        return cursor;
    }
    return -1;
}

void Title::updateFlyOut() {
    int words = images[img(ImageId::Words)];
    for (int i = 0; i < kItems; ++i) {
        graphics->setSourceRect(0, kRowHeight * i, 80, 16);
        graphics->draw(words, static_cast<float>(kMenuX), static_cast<float>(kMenuY + kRowHeight * i), true,
                       127 - 2 * counter, 255, 255, 255);
    }
    // The acceleration grows by 5% each frame: -0.1, -0.105, and so on. Velocity, starting from 2,
    // turns negative after about 14 frames, and the selector then speeds off to the left. 1.05f is
    // widened from float, so the factor is the float nearest 1.05.
    acceleration = static_cast<float>(static_cast<double>(acceleration) * static_cast<double>(1.05f));
    velocity = static_cast<float>(static_cast<double>(velocity) + static_cast<double>(acceleration));
    selector = static_cast<float>(static_cast<double>(selector) + static_cast<double>(velocity));
    graphics->setSourceRect(160, kRowHeight * ((animCounter / 3) % 10), 96, 16);
    // Drawn on the chosen row, fading by 4 alpha each frame.
    graphics->draw(words, selector, static_cast<float>(kMenuY + kRowHeight * chosen), true, 255 - 4 * counter,
                   255, 255, 255);
}
