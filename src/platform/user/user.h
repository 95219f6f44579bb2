// The whole window system in one include.
#pragma once

#include "platform/backend/virtual_keys.h"
#include "platform/kernel/thread_id.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/painting.h"
#include "platform/user/system_info.h"
#include "platform/user/user_constants.h"
#include "platform/user/user_structs.h"
#include "platform/user/window.h"
