// ScriptedBackend: the headless backend whose waits are the script's turns.
// When the program has nothing due it waits for the backend; instead of
// waiting, this backend lets the script player give it the next command.
#pragma once

#include "app/layer_namespace.h"
#include "app/script_player.h"
#include "platform/backend/headless/headless_backend.h"

namespace pw::app {

class ScriptedBackend : public win::HeadlessBackend {
  public:
    ScriptedBackend(int width, int height, ScriptPlayer& player);

    void WaitEvents(win::DWORD timeout) override;

  private:
    ScriptPlayer& player_;
};

}  // namespace pw::app
