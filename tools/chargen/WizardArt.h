#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

// The assistant: a small wizard in a starry robe and pointed hat, with a white beard and a staff,
// drawn with vector shapes so that every scale is rendered afresh (never an enlarged picture).
namespace WizardArt {

inline const QSize FrameSize(90, 110); // device-independent pixels

enum class Eyes
{
    Open,
    Closed,
    LookLeft,
    LookRight,
    Happy,
};

// One picture of the wizard.
struct Pose
{
    double bob = 0;  // the whole figure up (<0) or down, in pixels
    double lean = 0; // degrees, about the feet
    double nod = 0;  // head lowered by this many pixels, tilted forward with it
    Eyes eyes = Eyes::Open;
    double mouth = 0;    // 0 closed … 1 wide open
    double armRaise = 0; // the free hand: 0 at the side … 1 raised with a finger up
    double step = 0;     // walking: -1 … 1, which foot is lifted and how far
    double scale = 1;    // about the feet, for appearing and going
    double opacity = 1;
    double sparkle = 0; // 0 … 1: the ring of sparkles around the figure
    double sparkleRadius = 40;
    double idea = 0;      // 0 … 1: the little star of an idea above the raised hand
    double orbGlow = 0.3; // the staff's orb, 0 … 1
    bool figure = true;   // false: sparkles only
};

struct Frame
{
    int pose;
    int durationMs;
    QString sound; // empty for none
};

struct Animation
{
    QString name;
    std::vector<Frame> frames;
};

const std::vector<Pose> &poses();
const std::vector<Animation> &animations();

// One pose drawn into a `FrameSize × scale` cell whose top-left corner is `origin` (pixels of
// the target); the target keeps whatever lies outside the cell.
void draw(QImage &target, QPoint origin, double scale, const Pose &pose);

} // namespace WizardArt
