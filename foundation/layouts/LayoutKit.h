#pragma once
// Small builders the panel layouts share: UI nodes with a rectangle, pictures, labels, buttons bound to
// handlers, particles, and the animator controllers of the two panel frameworks.
#include <functional>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
class Animator;
class PixelCanvas;
class SpriteLibrary;
class Button;
class Image;
class ParticleEmitter;
class Text;
}  // namespace engine

class LayoutKit {
public:
    // Controllers by name: the stack framework's ("Open", then "Close" on the trigger "Close") and the
    // second framework's (triggers "open" and "close"; the clips raise OnOpenAnimationFinshied and
    // OnCloseAnimationFinshied at their ends).
    // The dark brown of text on the panels' light backgrounds.
    static constexpr engine::Color kInk{0.25f, 0.16f, 0.08f, 1};
    static inline const std::string kStackPanelController = "StackPanel";
    static inline const std::string kUIPanelController = "UIPanel";
    static constexpr float kOpenClip = 0.3f;
    static constexpr float kCloseClip = 0.3f;
    static constexpr float kStackCloseClip = 0.35f;
    static void RegisterControllers();

    // World units per UI reference pixel: the 1280 reference pixels fill the camera's view height.
    // A view 36 units tall (20.25 wide at 9:16) holds the widest boards at their true card size, and
    // it is the size the camera's SetSize grows from on taller screens, so no shape jumps at 16:9.
    static constexpr float kCameraHalfHeight = 18.0f;
    static constexpr float kUiScale = 2 * kCameraHalfHeight / 1280.0f;
    // A canvas of 720 x 1280 reference pixels over the camera's view, under parent, drawn on this
    // sorting layer and order.
    static engine::GameObject* CanvasRoot(engine::Scene& scene, engine::GameObject* parent,
                                          const std::string& name, const std::string& layer, int order);

    // A UI object centred in its parent at pos (reference pixels from the centre), of this size.
    static engine::GameObject* Node(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 size, engine::Vector2 pos = {});
    // The same, switched off: a widget's root while it is built, its own code shows it.
    static engine::GameObject* WidgetRoot(engine::Scene& scene, engine::GameObject* parent,
                                          const std::string& name, engine::Vector2 size, engine::Vector2 pos);
    // A UI object covering its parent.
    static engine::GameObject* FullScreen(engine::Scene& scene, engine::GameObject* parent,
                                          const std::string& name);
    static engine::Image* AddImage(engine::GameObject* object, const std::string& sprite,
                                   engine::Color color = engine::Color::White());
    // A picture that takes no taps, on object or on a new UI object of this size at pos.
    static engine::Image* Picture(engine::GameObject* object, const std::string& sprite,
                                  engine::Color color = engine::Color::White());
    static engine::GameObject* PictureNode(engine::Scene& scene, engine::GameObject* parent,
                                           const std::string& name, const std::string& sprite,
                                           engine::Vector2 size, engine::Vector2 pos = {});
    // A progress bar: its back and, over it, the fill that grows from the left (empty at first).
    static engine::Image* Bar(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                              engine::Vector2 size, engine::Vector2 pos = {});
    // The pixel size of a picture drawn by code; one painter draws a whole table of them.
    struct PictureSize {
        const char* name;
        int width;
        int height;
    };
    static void RegisterPainters(engine::SpriteLibrary& library, std::span<const PictureSize> sizes,
                                 const std::function<bool(std::string_view, engine::PixelCanvas&)>& paint);
    // A full-screen dimming mask on object: black, transparent until a panel fades it in.
    static engine::Image* AddMask(engine::GameObject* object);
    static engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const std::string& text, int fontSize, engine::Vector2 size,
                               engine::Vector2 pos = {}, engine::Color color = engine::Color::White());
    // A picture with a centred label that calls onClick, a handler dropped with owner. When the picture
    // table has a row NAME_icon, a labelled button at least kButtonIconMinWidth wide shows that icon at
    // its left (see ButtonIcon).
    static constexpr const char* kButtonIconSuffix = "_icon";
    static constexpr float kButtonIconGap = 10;
    // Narrower buttons keep the whole width for their words.
    static constexpr float kButtonIconMinWidth = 200;
    // A button's words keep this far from its left and right edges, off the rim of its picture.
    static constexpr float kButtonRim = 12;
    struct ButtonIconPlace {
        engine::Vector2 pos;  // centre, from the button's centre
        float side;
    };
    static ButtonIconPlace ButtonIcon(engine::Vector2 buttonSize);
    static engine::Button* MakeButton(engine::Scene& scene, engine::GameObject* parent,
                                      const std::string& name, const std::string& label, engine::Vector2 size,
                                      engine::Vector2 pos, const engine::Object* owner,
                                      std::function<void()> onClick);
    // A short burst of particles that plays whenever its object is activated.
    static engine::ParticleEmitter* Sparkle(engine::Scene& scene, engine::GameObject* parent,
                                            const std::string& name, engine::Vector2 pos = {});
    static engine::Animator* AddAnimator(engine::GameObject* object, const std::string& controller);
};
