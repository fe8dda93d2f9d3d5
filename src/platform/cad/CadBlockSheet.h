#pragma once
// A block library opened as a drawing: its model space holds no graphics but captions, its
// content is its blocks.
// LayOut puts one insert of every named block on the drawing, in rows and columns of equal
// cells with the block's name under it, so that the window showing the drawing lists and shows
// the library's blocks. Works on the caller's copy of the drawing; UI thread or any single thread.
class CadDrawing;

namespace CadBlockSheet {

// Lays the blocks out, below the captions, when `drawing` has blocks and no graphics of its own
// but texts; the number of blocks laid out (0: the drawing was left as it was).
int LayOut(CadDrawing& drawing);

} // namespace CadBlockSheet
