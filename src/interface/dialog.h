// The game's one modal dialog. While it shows, the interface is busy and the dialog holds the focus.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/text.h"
#include "interface/button.h"
#include "interface/panel.h"

namespace zelkor {

struct DialogButton {
    int imageIndex = ButtonFrame::CHECK;
    std::string image;  // a picture in place of the frame
    ButtonCaption caption;
    Callback onComplete;  // without one, the button closes the dialog at once
};

// The row of a question: the check runs `onYes`, and the cross closes the dialog.
std::vector<DialogButton> checkOrCross(Callback onYes);

// Nodes are made anywhere, such as by `g_dialog->add<Group>()`; the dialog takes them, and removes them as it closes.
struct DialogOptions {
    std::optional<double> x;  // of its centre; the content area's by default
    bool big = false;
    double BGScale = 1;  // stretches the large background downward
    Color titleColor = GOLDCOLOR;
    double textOffsetY = 3;
    Node* additionalImage = nullptr;  // centred just above the buttons
    // In place of the background, with its top left corner at the dialog's origin. Its height places the buttons.
    Node* content = nullptr;
    Color discColor{81, 81, 81};
    std::vector<DialogButton> buttons{DialogButton{}};
};

// Its origin is the top left corner of its background.
class Dialog final : public Panel {
public:
    Dialog();

    // Replaces whatever it is showing.
    void show(const std::string& title, const std::string& text, const DialogOptions& options = {});
    // Shrinks away, unless `immediate`. Refused while it pops in or out, so that a notice which has only just
    // replaced a question is not closed with it.
    void hide(bool immediate = false);
    // Closes at once, in any phase.
    void close();
    // Vanishes, and leaves the busy flag and the focus as they are.
    void stop();

    bool isShowing() const { return isVisible; }
    // Empty from the moment it starts to close.
    const std::string& title() const { return title_; }
    // Counted from 0; nothing beyond the row.
    Button* button(std::size_t index) const;

    // The controller's A and B, and the space bar, press the first two buttons.
    void enterFrame();

private:
    // Answers the foot: the height at which the buttons stand.
    double layOutBackground(const DialogOptions& options);
    void layOutTexts(const std::string& text, const DialogOptions& options);
    void addButtons(const DialogOptions& options, double foot);
    Button& addButton(const DialogButton& entry);
    void takeOverInterface();
    void shadePanel();
    void popTo(double scale, Callback onComplete = {});
    void removeShownParts();

    Image& background_;
    Image& largeBackground_;
    BMText& titleText_;
    Paragraph& body_;
    Ref<Node> content_;
    Ref<Node> additionalImage_;
    Ref<Node> shade_;
    Ref<Group> row_;
    std::vector<Ref<Button>> buttons_;

    std::string title_;
    Tween pop_;
    Ref<Panel> previousFocus_;
    bool wasAlreadyBusy_ = false;
};

// The interface makes it.
extern Ref<Dialog> g_dialog;

}  // namespace zelkor
