#pragma once

// The kinds of object that games share. One that only a single game has is in that game's folder.

#include "escape_frame/locks/button_order_lock.h"
#include "escape_frame/locks/dial_lock.h"
#include "escape_frame/objects/close_up_hub.h"
#include "escape_frame/objects/clue_book.h"
#include "escape_frame/objects/cover_clip.h"
#include "escape_frame/objects/display_copy.h"
#include "escape_frame/objects/drag_piece.h"
#include "escape_frame/objects/item_target.h"
#include "escape_frame/objects/pick_up.h"
#include "escape_frame/objects/socket_set.h"
#include "escape_frame/objects/steps.h"
#include "escape_frame/objects/view_wrapper.h"
#include "escape_frame/puzzles/tile_board.h"
