/*
 * Builds JSON text through chained writer calls and compares the whole result character for
 * character. One test covers commas and nesting, the other covers escaping in values and in keys.
 */
#include "app/json_writer.h"

#include <gtest/gtest.h>

using namespace pw::app;

TEST(JsonWriterTest, SeparatesMembersAndElementsAtEveryLevel) {
    JsonWriter json;
    json.BeginObject();
    json.Key("a").Number(-1);
    json.Key("b").BeginArray().EndArray();
    // The empty object and the one after it need a comma between them, while "d" as a first member
    // must get none.
    json.Key("c")
        .BeginArray()
        .BeginObject()
        .EndObject()
        .BeginObject()
        .Key("d")
        .Null()
        .EndObject()
        .EndArray();
    json.Key("e").BeginObject().Key("f").Bool(true).Key("g").Bool(false).EndObject();
    json.Key("h").String("x");
    json.EndObject();
    EXPECT_EQ(json.Text(),
              "{\"a\":-1,\"b\":[],\"c\":[{},{\"d\":null}],\"e\":{\"f\":true,\"g\":false},"
              "\"h\":\"x\"}");
}

TEST(JsonWriterTest, EscapesWhatAStringCannotHoldPlainly) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\r\n", "\"two\\nlines\\r\\n\""},
        {"tab\there", "\"tab\\there\""},
        {"\x01\x1f", "\"\\u0001\\u001f\""},
        {"caf\xC3\xA9 /", "\"caf\xC3\xA9 /\""},
    };
    for (const Case& c : cases) {
        JsonWriter json;
        json.String(c.text);
        EXPECT_EQ(json.Text(), c.written) << c.text;
    }
    JsonWriter key;
    key.BeginObject().Key("a\"b").Number(1).EndObject();
    EXPECT_EQ(key.Text(), "{\"a\\\"b\":1}");
}
