/*
 * Turns a plain snapshot of the game into one JSON object and can store it in a file.
 * GameStateJson owns the writer and passes it by reference to the helpers, which append to the
 * same text. Each helper writes one complete value, so the caller must write the key first, or
 * already be inside an array. The order of the calls is the order of the fields in the output.
 */
#include "app/game_state.h"

#include "app/json_writer.h"
#include "foundation/file_stream.h"

namespace pw::app {
namespace {

void WriteRect(JsonWriter& json, const Rect& r) {
    json.BeginArray().Number(r.x).Number(r.y).Number(r.width).Number(r.height).EndArray();
}

void WriteTexts(JsonWriter& json, const std::vector<std::string>& texts) {
    json.BeginArray();
    for (const std::string& text : texts)
        json.String(text);
    json.EndArray();
}

// Called between the start and end of the pieces array, so the object carries no key of its own.
void WritePiece(JsonWriter& json, const PieceState& piece) {
    json.BeginObject();
    json.Key("index").Number(piece.index);
    json.Key("body");
    WriteRect(json, piece.body);
    json.Key("rotation").Number(piece.rotation);
    json.Key("group").Number(piece.group);
    json.Key("depth").Number(piece.depth);
    json.Key("neighbours").BeginArray();
    for (int neighbour : piece.neighbours)
        json.Number(neighbour);
    json.EndArray();
    json.Key("joined").Number(piece.joined);
    json.Key("pinned").Bool(piece.pinned);
    json.Key("grab");
    // A piece that isn't being carried still gets the "grab" key, with null, so each piece has the
    // same set of keys.
    if (piece.grab) {
        json.BeginArray().Number(piece.grab->x).Number(piece.grab->y).EndArray();
    } else {
        json.Null();
    }
    json.EndObject();
}

}  // namespace

std::string GameStateJson(const GameState& state) {
    JsonWriter json;
    json.BeginObject();
    json.Key("solved").Bool(state.solved);
    json.Key("score").Number(state.score);
    json.Key("clock_ms").Number(state.clockMs);
    json.Key("rows").Number(state.rows);
    json.Key("cols").Number(state.cols);
    json.Key("table");
    WriteRect(json, state.table);
    json.Key("board");
    if (state.board) {
        WriteRect(json, *state.board);
    } else {
        json.Null();
    }
    json.Key("sounds");
    WriteTexts(json, state.sounds);
    json.Key("messages");
    WriteTexts(json, state.messages);
    json.Key("startup").BeginObject();
    json.Key("decode_us").Number(state.decodeUs);
    json.Key("playable_us").Number(state.playableUs);
    json.EndObject();
    json.Key("pieces").BeginArray();
    for (const PieceState& piece : state.pieces)
        WritePiece(json, piece);
    json.EndArray();
    json.EndObject();
    return json.Text();
}

// The whole text is built before the file is opened, so the state is not read while writing.
Status SaveGameState(const char* path, const GameState& state) {
    const std::string text = GameStateJson(state) + "\n";
    FileStream file(path);
    Status status = file.Open(FileStream::kCreate);
    if (status.Ok()) status = file.Write(text.data(), static_cast<long>(text.size()));
    // Reached when either the open or the write failed. The caller gets that first failure, not
    // the outcome of closing.
    if (status.Failed()) {
        file.CloseReporting();
        return status;
    }
    // A failure that only appears on closing still reaches the caller.
    return file.Close();
}

}  // namespace pw::app
