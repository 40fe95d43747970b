#pragma once

// Every kind of object that a room can be furnished with.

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
#include "escape_frame/objects/timed_target.h"
#include "escape_frame/objects/view_wrapper.h"
#include "escape_frame/puzzles/free_swap_puzzle.h"
#include "escape_frame/puzzles/tile_board.h"
