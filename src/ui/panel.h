#pragma once
// Containers with a caption: a panel (caption centred, bevelled) and a group box
// (caption in the frame). Children's geometry is relative to them.

#include <string>

#include "ui/container.h"

namespace ui {

enum class Bevel { None, Raised, Lowered };

class Panel : public Container {
  public:
    explicit Panel(std::string name);
    Bevel BevelOuter() const { return bevel_; }
    void SetBevelOuter(Bevel v);

  private:
    Bevel bevel_ = Bevel::Raised;
};

class GroupBox : public Container {
  public:
    explicit GroupBox(std::string name);
};

}  // namespace ui
