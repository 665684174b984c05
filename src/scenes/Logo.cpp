#include "scenes/Logo.h"

#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "shell/SceneId.h"

namespace {

constexpr int kLogoX = 128;
constexpr int kLogoY = 96;
constexpr int kBlendAdditive = 2;

void drawLogo(Graphics* graphics, int image, float y, int parameter) {
    graphics->setSourceRect(0, 0, 64, 32);
    graphics->draw(image, static_cast<float>(kLogoX), y, false, parameter, 255, 255, 255);
}

}  // namespace

Logo::Logo() = default;

void Logo::update() {
    int image = images[img(ImageId::Logo)];
    switch (state) {
        case FadeIn:  // counter 0..64
            if (counter == 0) {
                y = 64.0f;
            }
            graphics->setBlend(kBlendAdditive);
            drawLogo(graphics, image, y, 4 * counter);
            // Computed in double from the stored float, stored back as a float.
            y = static_cast<float>((15.0 * static_cast<double>(y) + 96.0) / 16.0);
            if (counter >= 64) {
                state = Hold;
                counter = 0;
            }
            break;
        case Hold:  // counter 1..64
            // No blend is set here: the additive mode of the fade-in still holds.
            drawLogo(graphics, image, static_cast<float>(kLogoY), 255);
            if (counter >= 64) {
                state = FadeOut;
                counter = 0;
            } else if (input->get(0, InputKind::Held) != 0) {
                state = FadeOut;
                counter = 0;
            }
            break;
        case FadeOut:  // counter 1..64 (the last frame adds -1: no logo)
            graphics->setBlend(kBlendAdditive);
            drawLogo(graphics, image, static_cast<float>(kLogoY), 255 - 4 * counter);
            if (counter >= 64) {
                *sceneRequest = static_cast<int>(SceneId::Title);
            }
            break;
        default:
            break;
    }
    counter += 1;
}
