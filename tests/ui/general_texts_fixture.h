// A headless screen with general texts of the test's own: the foundation's
// text source answers what the test's lookup answers, so boxes and messages
// show known wording without a dictionary file.
#pragma once

#include <gtest/gtest.h>

#include "foundation/text_source.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"

class GeneralTextsTest : public testing::Test {
  protected:
    explicit GeneralTextsTest(pw::foundation::GeneralTextLookup texts) : texts_(texts) {}

    void SetUp() override {
        ASSERT_NE(win::StartHeadless(320, 200), nullptr);
        previous_ = pw::foundation::SetTextSource({nullptr, texts_});
    }
    void TearDown() override {
        pw::foundation::SetTextSource(previous_);
        win::PlatformShutdown();
    }

  private:
    pw::foundation::GeneralTextLookup texts_;
    pw::foundation::TextSource previous_{};
};
