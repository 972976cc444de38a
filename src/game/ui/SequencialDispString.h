#pragma once

#include <string>
#include <vector>

#include "ui/RichTextTags.h"

// Reveals a text one character per step over time while keeping rich-text tag pairs well formed:
// every tag opened in the typed part is closed at its end, innermost first.
class SequencialDispString {
public:
    using RichText = RichTextTag;

    std::string originalText;
    // Code points typed one per step.
    std::u32string pureText;
    std::vector<RichText> richTextTags;
    std::string nowDispSerif;
    int dispPureTxtCount = 0;
    float interval = 0.04f;
    float timeUntilDisplay = 0.04f;

    SequencialDispString() = default;
    SequencialDispString(const std::string& txt, bool supportRichText, float dispInterval);

    // With supportRichText the tags are typed like other characters; without, they are kept
    // apart and wrapped around the typed part.
    void Initialize(const std::string& txt, bool supportRichText, float dispInterval);
    void StartDisp();
    // Advances by the game time passed since StartDisp and returns the text to show.
    const std::string& Update();
    void ForceDispALL();
    void SetDispInterval(float dispInterval);
    [[nodiscard]] float GetdispInterval() const { return interval; }
    [[nodiscard]] const std::string& nowString() const { return _textForRender; }
    [[nodiscard]] bool isSerifAnimation() const { return _isSerifAnimation; }
    void SetIsSerifAnimation(bool value) { _isSerifAnimation = value; }

private:
    void buildPureStringFromOriginal();

    std::string _textForRender;
    double timeLineStart = 0.0;
    bool _isSerifAnimation = false;
};
