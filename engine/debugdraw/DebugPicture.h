#pragma once

#include "engine/base/Types.h"
#include "engine/debugdraw/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Renderer;

// Pictures of the scene graph for a person to look at. A subtree is visited as a frame would visit it (the same
// order, transforms and custom commands, so the same scissor boxes), and what the queue holds is drawn in frame
// pixels (design size times the view's scale), y up, on black:
// - sprites: their rectangle filled with a colour that follows from the frame name, a one-pixel outline, the
//   name along the top (without its file type) and a notch on the local +x edge (so mirroring and rotation show);
//   frames standing in for missing ones are painted the same way, in draw order, with a small red mark in their
//   top-left corner (faint when they reach far beyond the picture: sized for art of another size); frames named
//   "empty...": a dotted outline only;
// - labels: their lines in the built-in glyphs at the label's size (whole picture pixels where the cells hold them),
//   in the label's colour, with shadow and outline as offset copies;
// - colour layers, scroll-view backgrounds, shape nodes, progress fills (the shown wedge or bar);
// - the line drawings custom commands recorded (Renderer::drawDebugSegment and the rest).
// Displayed colour and opacity apply; blend functions are approximated. The same tree gives the same bytes.
// Over the whole picture go the touch areas its source tells of (below).
// Null root: the running scene. An empty image without a GL view.
Image renderPicture(Node* root = nullptr);
// renderPicture written as a PNG file; false (logged) when nothing could be drawn or written.
bool writePicture(const std::string& path, Node* root = nullptr);
// A rectangle of the screen (design points) that takes touches although no node need show it, such as a
// button's area that code tests touches against: outlined in pictures with its name, never drawn by a frame.
struct TouchArea {
    std::string name;
    Rect rect;
};
// What tells pictures the touch areas of the moment (the desktop host knows the game's); empty: none are drawn.
using TouchAreaSource = std::function<std::vector<TouchArea>()>;
void setTouchAreaSource(TouchAreaSource source);

// Draws a queue that has executed into a picture, mapping design points to picture pixels by `toPicture`, and
// the touch areas over it.
Image paintQueue(const Renderer& renderer, int width, int height, const Mat4& toPicture,
                 const std::vector<TouchArea>& touchAreas = {});

} // namespace engine
