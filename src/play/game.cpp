#include "play/game.h"

#include <memory>

#include "foundation/file_path.h"
#include "platform/sound/play_sound.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/puz.h"
#include "play/table_background.h"
#include "play/wpuz.h"
#include "ui/application.h"

namespace pw::play {

namespace {

// The sound files lie beside the program: "xoc.wav", "click1.wav", ...
WSPuz::SoundPlayer SoundsFrom(const VString& folder) {
    return [folder](TableSound sound) {
        const FilePath file(folder.c_str(), SoundName(sound));
        FilePath wave(file);
        wave.SetExtension("wav");
        win::PlaySoundA(wave.PathText().c_str(), nullptr,
                        win::SND_ASYNC | win::SND_NODEFAULT | win::SND_FILENAME);
    };
}

}  // namespace

WPuz* CreateTable(Application& app, const GameFiles& files) {
    auto table = std::make_unique<WPuz>();
    if (!table->CreateFrame(app)) {
        app.SetMainWindow(nullptr);
        Status(kStatusNoMemory).Report();
        return nullptr;
    }
    auto background = std::make_unique<TableBackground>();
    if (!files.folder.IsBlank()) background->SetTextureFolder(files.folder.c_str());
    background->SetWindow(table.get());
    background->SetBackground(0, kNoColour);
    table->SetTableBackground(background.get());
    auto controller = std::make_unique<Puz>(*table, *background);
    table->SetController(controller.get());
    table->SetPackageVersion(files.packageVersion.c_str());
    table->SetSoundPlayer(SoundsFrom(files.folder));
    WPuz* frame = table.release();  // the application owns its windows
    frame->Adopt(app, std::move(background), std::move(controller));
    return frame;
}

void OpenFirstPuzzle(WPuz& table, const char* path) {
    Status opened = table.Controller()->Open(path);
    if (opened.IsPending()) opened.Report();
}

WPuz* CreateGame(Application& app, const GameFiles& files) {
    WPuz* table = CreateTable(app, files);
    if (table == nullptr) return nullptr;
    table->Show(win::SW_SHOWNA);
    OpenFirstPuzzle(*table, files.puzzle.c_str());
    return table;
}

}  // namespace pw::play
