// A product editor for editor host tests: on open it builds a small panel through the engine
// the way the analyser panel does (a main container with the panel background, controls with
// and without hints, an edit box with a font of its own, an overlay container that is never
// shown), and it records every call the host makes.
#pragma once

#include <utility>
#include <vector>

#include "core/ZEMBaseEditor.h"
#include "gui/interfaces/ZEMGeometry.h"

class ZEMBaseControl;
class ZEMCustomizableOptionMenuPackageHandler;
class ZEMFont;
class ZEMMasterGraphicalEngine;
class ZEMTextEdit;
class ZEMViewContainer;

namespace zemtest
{

class FakeProductEditor : public ZEMBaseEditor
{
public:
  // Where the controls sit, in the main container's coordinates (below the 52-point strip).
  static constexpr ZEMRect kHintedButton{20.0, 20.0, 120.0, 60.0};  // tag 3, hint "Band"
  static constexpr ZEMRect kPlainButton{20.0, 80.0, 120.0, 120.0};  // tag 4, no hint
  static constexpr ZEMRect kEditBox{20.0, 140.0, 120.0, 160.0};     // tag 31
  static constexpr ZEMRect kBlueBox{200.0, 20.0, 300.0, 70.0};      // a blue container
  static constexpr ZEMRect kMenuButton{300.0, 400.0, 380.0, 424.0}; // an option menu's button

  explicit FakeProductEditor(ZEMMasterGraphicalEngine* engine) : engine(engine) {}

  // The factory an editor host is given.
  static ZEMBaseEditor* make(ZEMMasterGraphicalEngine* engine) { return new FakeProductEditor(engine); }
  // The product editor of the last make, while it exists.
  static FakeProductEditor* last;
  ~FakeProductEditor() override;

  void open() override;
  void close() override;
  void setParameter(int id, double value) override { parameters.emplace_back(id, value); }
  void controlValueChanged(int tag, double value) override
  {
    changes.emplace_back(tag, value);
    if (onChange)
      onChange(this, tag);
  }
  void idle() override;
  ZEMEditorViewRect getViewRect() const override { return rect; }

  ZEMMasterGraphicalEngine* engine;
  ZEMEditorViewRect rect{0.0, 0.0, 405.0, 560.0};
  int opens = 0;
  int closes = 0;
  int idles = 0;
  std::vector<std::pair<int, double>> parameters;
  std::vector<std::pair<int, double>> changes;
  // Runs inside idle (to close the editor from a tick, for example).
  void (*onIdle)(FakeProductEditor* editor) = nullptr;
  void* context = nullptr;
  // Runs inside controlValueChanged (to take a control away as the change arrives, for example).
  void (*onChange)(FakeProductEditor* editor, int tag) = nullptr;

  // Set while open.
  ZEMViewContainer* main = nullptr;
  ZEMViewContainer* overlay = nullptr;
  ZEMViewContainer* blue = nullptr;
  ZEMBaseControl* hinted = nullptr;
  ZEMBaseControl* plain = nullptr;
  ZEMTextEdit* editBox = nullptr;
  ZEMCustomizableOptionMenuPackageHandler* menuButton = nullptr;
};

}  // namespace zemtest
