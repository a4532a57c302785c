// The how-to-play window: the rules as text, beside the game.
#pragma once

#include "Form.h"
#include "RichTextBox.h"

class Form2 : public platform::Form {
public:
    Form2();

    platform::RichTextBox RichTextBox1{*this};

protected:
    void Load() override;
};
