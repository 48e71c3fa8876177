/*
 * Builds the review prompt: one window with three pages on the same spot, a first question and a
 * follow-up for each answer. OuenWindowC holds the pages, their texts and button labels, and its
 * methods handle the buttons. VKRSnsMana owns the link to the prompt and is itself handed to
 * WindowUIMana. It also needs parts of the options, which are collected in a deferred step.
 */
#include "ads/sharing/ouen_window_c.h"
#include "ads/sharing/vkr_sns_mana.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/options/option_mana.h"

namespace scene {

using namespace platform;

namespace {

constexpr Vec2 kWindowSize{600, 460};

/// A page of the prompt: its text and the places of two or three buttons below it.
Node& addPage(Node& body, std::string name, Label*& text, float textHeight = 200) {
    Node& page = addRect(body, std::move(name));
    // The pages cover the same area, so each starts hidden and one has to be switched on for the
    // prompt to show anything.
    page.setActive(false);
    Node& well = addImage(page, "well", Place::top(textHeight), sprite("ui/well")).node();
    // Writes the label through the reference, so the caller's field or variable is set by the time
    // the page is returned.
    text = &addLabel(well, "text", Place::fill({20, 12, 20, 12}), text::kBody.sized(28));
    return page;
}

ButtonW& addPromptButton(Node& page, std::string name, float x, float width, Tone tone, OuenWindowC& prompt,
                         void (OuenWindowC::*handler)()) {
    ButtonW& button = addTextButton(page, std::move(name), footerButton(x, width), tone);
    onClick(button, prompt, handler);
    return button;
}

OuenWindowC& addPrompt(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "review prompt", kWindowSize);
    auto& prompt = stage.add<OuenWindowC>(frame.root);
    stage.link(prompt.optionMana);
    localised(frame.title, "Quenvale");

    // In this list and in textLabelList3, index 0 is the page's text, 1 the right button and 2 the
    // left. Code that fills in the words depends on that order.
    prompt.win1 = &addPage(frame.body, "question", prompt.textLabelList1[0]);
    prompt.textLabelList1[1] =
        addPromptButton(*prompt.win1, "enjoy yes", 124, 230, Tone::Gold, prompt, &OuenWindowC::win1YES).buttonText;
    prompt.textLabelList1[2] =
        addPromptButton(*prompt.win1, "enjoy no", -124, 230, Tone::Slate, prompt, &OuenWindowC::win1NO).buttonText;

    // The text of this page goes to yesSetumei, not into textLabelList2, so a local takes it from
    // addPage first. That list holds button labels from index 0.
    Label* yesText = nullptr;
    prompt.winYES = &addPage(frame.body, "review", yesText, 236);
    prompt.yesSetumei = yesText;
    // Three buttons of 170 at a distance of 178 leave gaps of 8; the widths of 230 used on the
    // other pages would not fit.
    prompt.textLabelList2[0] =
        addPromptButton(*prompt.winYES, "write review", 178, 170, Tone::Gold, prompt, &OuenWindowC::winYES_rebyu)
            .buttonText;
    prompt.textLabelList2[1] =
        addPromptButton(*prompt.winYES, "report from review", 0, 170, Tone::Blue, prompt, &OuenWindowC::winYES_houkoku)
            .buttonText;
    prompt.atodeText =
        addPromptButton(*prompt.winYES, "later", -178, 170, Tone::Slate, prompt, &OuenWindowC::winYES_atode).buttonText;

    prompt.winNO = &addPage(frame.body, "trouble", prompt.textLabelList3[0]);
    prompt.textLabelList3[1] =
        addPromptButton(*prompt.winNO, "report trouble", 124, 230, Tone::Blue, prompt, &OuenWindowC::winNO_houkoku)
            .buttonText;
    prompt.textLabelList3[2] =
        addPromptButton(*prompt.winNO, "close prompt", -124, 230, Tone::Slate, prompt, &OuenWindowC::winNO_close)
            .buttonText;
    return prompt;
}

}  // namespace

void buildReviewPrompt(Stage& stage) {
    auto& sns = stage.add<VKRSnsMana>(stage.game, "sharing");
    sns.ouenWinC = &addPrompt(stage);
    stage.get<WindowUIMana>()._VKRSnsMana = &sns;
    // Deferred because it copies pointers out of OptionMana, and a copy taken too early would keep
    // null or stale values. The captured stage must still be alive when the step runs.
    stage.later([&stage, &sns] {
        const OptionMana& options = stage.get<OptionMana>();
        sns.optionBackObjList = {options.optionBack, options.bottomMenuBlackWall, options.windowOption,
                                 options.windowOuen};
    });
}

}  // namespace scene
