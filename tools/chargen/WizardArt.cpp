/*
 * Paints a cartoon wizard from a Pose and holds the fixed pose table and the named animations
 * built from it. draw places the frame at an origin and scale, clips to it, and applies one
 * transform that scales and leans the figure about its feet and adds the bob. It then paints
 * staff, feet, robe, arms and head from back to front, with a second transform that nods the head
 * about the neck. The idea star follows the free hand, and the sparkle ring is drawn outside the
 * figure transform, so it shows even while the figure is hidden or tiny. Animation frames refer to
 * poses by index in poses(), and their sound names match the effect names in EffectSounds::all().
 */
#include "WizardArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace WizardArt {

namespace {

constexpr double Pi = 3.14159265358979323846;

// The outline colour is the pen for nearly every shape, and the paired light and dark colours feed
// the gradients.
const QColor kOutline(42, 35, 64);
const QColor kRobeLight(98, 104, 214);
const QColor kRobeDark(52, 56, 150);
const QColor kSleeve(72, 78, 186);
const QColor kHatLight(84, 70, 190);
const QColor kHatDark(44, 36, 120);
const QColor kGold(246, 200, 72);
const QColor kGoldDark(178, 128, 30);
const QColor kSkin(246, 206, 168);
const QColor kSkinShade(226, 170, 132);
const QColor kCheek(240, 150, 140, 110);
const QColor kBeard(248, 248, 244);
const QColor kBeardShade(208, 212, 222);
const QColor kEye(40, 30, 40);
const QColor kShoe(84, 52, 34);
const QColor kWood(140, 92, 52);
const QColor kWoodDark(96, 60, 32);
const QColor kOrb(130, 220, 255);

// The feet: the point about which the figure scales and leans.
const QPointF kFeet(45, 104);
// The neck: the point about which the head nods.
const QPointF kNeck(45, 56);

// Round joins and caps stop sharp path corners from drawing spiky outlines.
QPen outline(double width = 1.0)
{
    QPen pen(kOutline, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A five-pointed star.
QPainterPath star(QPointF c, double r, double turn = 0)
{
    QPainterPath path;
    // Ten points alternate between the outer radius r and an inner 0.45 r in steps of 36 degrees,
    // starting straight up and turned by turn radians, so i = 0 sits at (c.x, c.y - r).
    for (int i = 0; i < 10; ++i) {
        const double a = -Pi / 2 + turn + i * Pi / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        const QPointF p(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// A four-pointed twinkle.
QPainterPath twinkle(QPointF c, double r)
{
    // Four tips at distance r, joined by curves whose control points sit 0.28 r from the centre,
    // which gives a concave four-pointed sparkle.
    QPainterPath path;
    const double w = r * 0.28;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    path.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    path.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    path.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    return path;
}

void drawShadow(QPainter &p, const Pose &pose)
{
    // A radial fade squashed to 0.22 of its height forms a flat ellipse under the feet. Its alpha
    // scales with opacity and scale, e.g. the first appearing frame gives int(70 * 0.36 * 0.3) =
    // 7, and the painter's opacity then applies on top of that.
    QRadialGradient g(QPointF(kFeet.x(), kFeet.y() + 1), 24);
    g.setColorAt(0, QColor(0, 0, 0, int(70 * pose.opacity * pose.scale)));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // save and restore keep the shadow's translate and flattening scale away from the parts drawn
    // after it.
    p.save();
    p.translate(kFeet.x(), kFeet.y() + 1);
    p.scale(1.0, 0.22);
    p.drawEllipse(QPointF(0, 0), 24 * pose.scale, 24 * pose.scale);
    p.restore();
}

void drawStaff(QPainter &p, const Pose &pose)
{
    // The staff stands beside the figure and rises and falls with the hand that holds it.
    const double x = 70;
    p.setPen(outline());
    QLinearGradient wood(x - 2, 0, x + 2, 0);
    wood.setColorAt(0, kWood);
    wood.setColorAt(1, kWoodDark);
    p.setBrush(wood);
    // The shaft runs from y 40 down to 104, the level of the feet.
    p.drawRoundedRect(QRectF(x - 1.8, 40, 3.6, 64), 1.5, 1.5);

    // The orb's glow, then the orb in its prongs.
    const QPointF orb(x, 36);
    // The halo's alpha runs from 0 to 150 with orbGlow, and it is drawn before the ball so that
    // the ball sits on top.
    QRadialGradient glow(orb, 13);
    QColor halo = kOrb;
    halo.setAlpha(int(150 * pose.orbGlow));
    glow.setColorAt(0, halo);
    glow.setColorAt(1, QColor(kOrb.red(), kOrb.green(), kOrb.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(orb, 13, 13);

    p.setPen(outline());
    p.setBrush(kWoodDark);
    // The prong path is built here but filled after the ball, so the prongs overlap the orb's
    // lower half.
    QPainterPath prongs;
    prongs.moveTo(x - 5, 35);
    prongs.quadTo(x - 5, 42, x, 42);
    prongs.quadTo(x + 5, 42, x + 5, 35);
    prongs.lineTo(x + 3.5, 35);
    prongs.quadTo(x + 3.5, 40, x, 40);
    prongs.quadTo(x - 3.5, 40, x - 3.5, 35);
    prongs.closeSubpath();
    QRadialGradient ball(QPointF(orb.x() - 1.5, orb.y() - 1.5), 5);
    ball.setColorAt(0, QColor(240, 252, 255));
    ball.setColorAt(0.5, kOrb);
    ball.setColorAt(1, QColor(40, 120, 200));
    p.setBrush(ball);
    p.drawEllipse(orb, 4.2, 4.2);
    p.setBrush(kWoodDark);
    p.drawPath(prongs);
}

void drawFeet(QPainter &p, const Pose &pose)
{
    // A positive step lifts the left foot and a negative step the right, by up to 3.5, while both
    // feet shift sideways by step; step = 1 puts the left foot at (38, 99.5) and the right at (54,
    // 103).
    const double left = std::max(0.0, pose.step) * 3.5;
    const double right = std::max(0.0, -pose.step) * 3.5;
    p.setPen(outline());
    p.setBrush(kShoe);
    p.drawEllipse(QPointF(37 + pose.step, 103 - left), 6.5, 3.2);
    p.drawEllipse(QPointF(53 + pose.step, 103 - right), 6.5, 3.2);
}

void drawRobe(QPainter &p, const Pose &pose)
{
    // The hem swings a little against the step.
    const double sway = -pose.step * 1.5;
    // Only the hem points carry the sway, so the shoulders at y 55 stay put. The alternating quad
    // controls at about 104 scallop the hem.
    QPainterPath robe;
    robe.moveTo(33, 55);
    robe.cubicTo(28, 70, 24 + sway, 88, 21 + sway, 101);
    robe.quadTo(27 + sway, 104, 33 + sway, 101.5);
    robe.quadTo(39 + sway, 104.5, 45 + sway, 101.5);
    robe.quadTo(51 + sway, 104.5, 57 + sway, 101.5);
    robe.quadTo(63 + sway, 104, 69 + sway, 101);
    robe.cubicTo(66 + sway, 88, 62, 70, 57, 55);
    robe.quadTo(45, 50, 33, 55);
    robe.closeSubpath();
    QLinearGradient g(24, 0, 68, 0);
    g.setColorAt(0, kRobeLight);
    g.setColorAt(0.55, kRobeLight.darker(112));
    g.setColorAt(1, kRobeDark);
    p.setPen(outline());
    p.setBrush(g);
    p.drawPath(robe);

    // A golden rope belt and the robe's stars and moon.
    p.setPen(QPen(kGoldDark, 1.0));
    p.setBrush(kGold);
    QPainterPath belt;
    belt.moveTo(28.5, 74);
    belt.quadTo(45, 79, 61.5, 74);
    belt.lineTo(61.8, 76.5);
    belt.quadTo(45, 81.5, 28.2, 76.5);
    belt.closeSubpath();
    p.drawPath(belt);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // The lower stars move with half the sway and the moon with 0.3 of it, so the decorations
    // follow the hem partly; the star at the waist does not move.
    p.drawPath(star(QPointF(33 + sway * 0.5, 90), 3.2, 0.2));
    p.drawPath(star(QPointF(58 + sway * 0.5, 94), 2.4, -0.3));
    p.drawPath(star(QPointF(53, 66), 1.8));
    QPainterPath moon;
    moon.addEllipse(QPointF(40 + sway * 0.3, 95), 3.2, 3.2);
    QPainterPath bite;
    bite.addEllipse(QPointF(41.6 + sway * 0.3, 93.8), 2.8, 2.8);
    // Subtracting a slightly offset circle from the disc leaves a crescent.
    p.drawPath(moon.subtracted(bite));
}

// The finger is drawn before the palm ellipse, so the palm covers its base.
void drawHand(QPainter &p, QPointF at, bool fingerUp)
{
    p.setPen(outline());
    p.setBrush(kSkin);
    if (fingerUp) {
        QPainterPath finger;
        finger.addRoundedRect(QRectF(at.x() - 1.4, at.y() - 8.5, 2.8, 7), 1.4, 1.4);
        p.drawPath(finger);
    }
    p.drawEllipse(at, 3.8, 3.6);
}

// A wide sleeve from the shoulder to the wrist, the hand at its end.
void drawArm(QPainter &p, QPointF shoulder, QPointF hand, bool fingerUp)
{
    // n is the unit normal of the shoulder-to-hand line. The sleeve is 9 wide at the shoulder and
    // 12 at the wrist, 82% of the way along, with a cuff that bulges 3 past the wrist. The hand is
    // drawn first, so the sleeve covers its join, and a gold line then marks the cuff.
    const QPointF d = hand - shoulder;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(1, 0);
    const QPointF wrist = shoulder + d * 0.82;
    QPainterPath sleeve;
    sleeve.moveTo(shoulder + n * 4.5);
    sleeve.lineTo(wrist + n * 6.0);
    sleeve.quadTo(wrist + d / len * 3.0, wrist - n * 6.0);
    sleeve.lineTo(shoulder - n * 4.5);
    sleeve.closeSubpath();
    drawHand(p, hand, fingerUp);
    p.setPen(outline());
    p.setBrush(kSleeve);
    p.drawPath(sleeve);
    p.setPen(QPen(kGold, 1.2));
    p.drawLine(wrist + n * 5.2, wrist - n * 5.2);
}

// The free hand rises on a slight arc from the side to beside the hat.
QPointF freeHand(double raise)
{
    // The hand moves in a straight line from down to up and is lifted by up to 4 at the middle, so
    // raise 0.5 gives (22, 63.5) - (0, 4) = (22, 59.5).
    const QPointF down(25, 80), up(19, 47);
    return down + (up - down) * raise + QPointF(0, -std::sin(raise * Pi) * 4);
}

void drawArms(QPainter &p, const Pose &pose)
{
    // The staff hand holds still.
    drawArm(p, QPointF(56, 60), QPointF(70, 72), false);
    // The finger appears only above 0.75, so pose 28 at exactly 0.75 has none and pose 29 at 1.0
    // has one.
    drawArm(p, QPointF(34, 60), freeHand(pose.armRaise), pose.armRaise > 0.75);
}

void drawEyes(QPainter &p, const Pose &pose)
{
    const QPointF eyes[] = {QPointF(40.5, 45), QPointF(49.5, 45)};
    for (const QPointF &e : eyes) {
        // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock. Closed
        // draws the lower arc from 200 to 340 degrees, Happy the upper arch from 20 to 160, and
        // the remaining values draw an open eye whose pupil shifts by -1 or +1 for the looks.
        switch (pose.eyes) {
        case Eyes::Closed:
            p.setPen(QPen(kEye, 1.1, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(e.x() - 2, e.y() - 1.5, 4, 3), 200 * 16, 140 * 16);
            break;
        case Eyes::Happy:
            p.setPen(QPen(kEye, 1.1, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(e.x() - 2, e.y() - 0.5, 4, 3.5), 20 * 16, 140 * 16);
            break;
        default: {
            const double dx = pose.eyes == Eyes::LookLeft    ? -1.0
                              : pose.eyes == Eyes::LookRight ? 1.0
                                                             : 0.0;
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(e, 2.3, 2.6);
            p.setBrush(kEye);
            p.drawEllipse(e + QPointF(dx, 0.2), 1.5, 1.9);
            p.setBrush(Qt::white);
            p.drawEllipse(e + QPointF(dx + 0.5, -0.6), 0.5, 0.5);
            break;
        }
        }
    }
}

void drawHead(QPainter &p, const Pose &pose)
{
    // Face.
    p.setPen(outline());
    // Layering matters here: the beard covers the chin, the mouth opens on the beard, the
    // moustache and nose cover the top of the mouth, and the hat, drawn last, hides the top of the
    // face.
    QRadialGradient skin(QPointF(43, 43), 13);
    skin.setColorAt(0, kSkin);
    skin.setColorAt(1, kSkinShade);
    p.setBrush(skin);
    p.drawEllipse(QPointF(45, 46), 11, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(kCheek);
    p.drawEllipse(QPointF(37.5, 50), 2.6, 1.8);
    p.drawEllipse(QPointF(52.5, 50), 2.6, 1.8);

    drawEyes(p, pose);

    // Bushy brows.
    p.setPen(QPen(kBeardShade.darker(110), 0.8));
    p.setBrush(kBeard);
    p.drawEllipse(QPointF(39.5, 41.2), 3.6, 1.5);
    p.drawEllipse(QPointF(50.5, 41.2), 3.6, 1.5);

    // Beard, from cheek to cheek down to a soft point.
    QPainterPath beard;
    beard.moveTo(34, 48);
    beard.cubicTo(33, 62, 38, 76, 45, 86);
    beard.cubicTo(52, 76, 57, 62, 56, 48);
    beard.cubicTo(53, 55, 49, 53, 45, 53);
    beard.cubicTo(41, 53, 37, 55, 34, 48);
    beard.closeSubpath();
    QLinearGradient hair(0, 48, 0, 86);
    hair.setColorAt(0, kBeard);
    hair.setColorAt(1, kBeardShade);
    p.setPen(outline());
    p.setBrush(hair);
    p.drawPath(beard);
    p.setPen(QPen(kBeardShade, 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath strands;
    strands.moveTo(41, 62);
    strands.quadTo(42, 71, 44, 78);
    strands.moveTo(49, 62);
    strands.quadTo(48, 71, 46, 78);
    p.drawPath(strands);

    // The mouth opens in the beard when he speaks.
    if (pose.mouth > 0) {
        p.setPen(QPen(kOutline, 0.8));
        p.setBrush(QColor(120, 40, 50));
        // The mouth grows with its value: 1.0 gives radii 3.4 by 3.0, and 0.2 gives 2.76 by 1.24.
        p.drawEllipse(QPointF(45, 56.5), 2.6 + pose.mouth * 0.8, 0.8 + pose.mouth * 2.2);
    }

    // Moustache and nose.
    p.setPen(outline(0.9));
    p.setBrush(kBeard);
    QPainterPath moustache;
    moustache.moveTo(45, 51.5);
    moustache.cubicTo(41, 49.5, 36, 51, 35, 55);
    moustache.cubicTo(38, 53.5, 42, 55, 45, 53.8);
    moustache.cubicTo(48, 55, 52, 53.5, 55, 55);
    moustache.cubicTo(54, 51, 49, 49.5, 45, 51.5);
    moustache.closeSubpath();
    p.drawPath(moustache);
    p.setBrush(kSkinShade);
    p.drawEllipse(QPointF(45, 49.2), 2.2, 1.9);

    // The hat: brim, then a cone whose tip flops to one side, a band and its stars.
    QLinearGradient felt(25, 0, 65, 0);
    felt.setColorAt(0, kHatLight);
    felt.setColorAt(1, kHatDark);
    p.setPen(outline());
    p.setBrush(felt);
    QPainterPath cone;
    cone.moveTo(30, 37);
    cone.cubicTo(36, 26, 40, 14, 46, 4);
    cone.quadTo(52, 1, 60, 6);
    cone.quadTo(55, 6, 52, 9);
    cone.cubicTo(53, 18, 56, 28, 60, 37);
    cone.closeSubpath();
    p.drawPath(cone);
    // The brim ellipse is drawn after the cone, so it hides the cone's ragged base.
    p.drawEllipse(QPointF(45, 37.5), 22, 4.6);
    p.setPen(QPen(kGoldDark, 0.8));
    p.setBrush(kGold);
    QPainterPath band;
    band.moveTo(31.5, 33.5);
    band.quadTo(45, 37, 58.5, 33.5);
    band.lineTo(59.6, 36.2);
    band.quadTo(45, 39.8, 30.4, 36.2);
    band.closeSubpath();
    p.drawPath(band);
    p.setPen(Qt::NoPen);
    p.drawPath(star(QPointF(45, 22), 3.6, 0.1));
    p.drawPath(star(QPointF(50.5, 12), 1.9));
    p.drawPath(star(QPointF(38.5, 29), 1.5));
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(60.5, 6.5), 2.2, 2.2); // the pompom at the tip
}

// The glow and the star scale with idea and centre 15 units above the hand. The caller passes
// freeHand of the same armRaise, so the star tracks the raised hand in figure coordinates.
void drawIdea(QPainter &p, const Pose &pose, QPointF hand)
{
    if (pose.idea <= 0)
        return;
    const QPointF c = hand + QPointF(0, -15);
    QRadialGradient glow(c, 9 * pose.idea);
    glow.setColorAt(0, QColor(255, 240, 150, 200));
    glow.setColorAt(1, QColor(255, 240, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 9 * pose.idea, 9 * pose.idea);
    p.setPen(QPen(kGoldDark, 0.8));
    p.setBrush(kGold);
    p.drawPath(star(c, 4.5 * pose.idea, 0.15));
}

void drawSparkles(QPainter &p, const Pose &pose)
{
    if (pose.sparkle <= 0)
        return;
    const QPointF centre(45, 62);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4 + pose.sparkleRadius * 0.02;
        const double r = pose.sparkleRadius * (i % 2 ? 0.8 : 1.0);
        const QPointF at(centre.x() + r * std::cos(a) * 0.9, centre.y() + r * std::sin(a));
        const double size = (i % 2 ? 3.0 : 4.5) * pose.sparkle;
        QRadialGradient glow(at, size * 1.8);
        glow.setColorAt(0, QColor(255, 250, 200, int(160 * pose.sparkle)));
        glow.setColorAt(1, QColor(255, 250, 200, 0));
        p.setBrush(glow);
        p.drawEllipse(at, size * 1.8, size * 1.8);
        p.setBrush(i % 2 ? QColor(180, 230, 255) : kGold);
        p.drawPath(twinkle(at, size));
    }
}

} // namespace

void draw(QImage &target, QPoint origin, double scale, const Pose &pose)
{
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(origin);
    // The clip is set before scaling, in target pixels, so nothing drawn for this frame falls
    // outside its scaled rectangle.
    p.setClipRect(QRectF(0, 0, FrameSize.width() * scale, FrameSize.height() * scale));
    p.scale(scale, scale);

    // A hidden, transparent or zero-scale figure is skipped entirely, but the sparkles below are
    // still drawn.
    if (pose.figure && pose.opacity > 0 && pose.scale > 0) {
        p.save();
        p.setOpacity(pose.opacity);
        drawShadow(p, pose);
        // Translating to the feet, rotating and scaling, then translating back makes the lean and
        // the growth pivot on the feet, so they stay on the ground. The bob is applied after, in
        // scaled units.
        p.translate(kFeet);
        p.rotate(pose.lean);
        p.scale(pose.scale, pose.scale);
        p.translate(-kFeet);
        p.translate(0, pose.bob);

        drawStaff(p, pose);
        drawFeet(p, pose);
        drawRobe(p, pose);
        drawArms(p, pose);
        p.save();
        // The head drops by nod units and tilts nod * 1.2 degrees about the neck, so nod 3.5 moves
        // it down 3.5 and turns it 4.2 degrees.
        p.translate(0, pose.nod);
        p.translate(kNeck);
        p.rotate(pose.nod * 1.2);
        p.translate(-kNeck);
        drawHead(p, pose);
        p.restore();
        // The idea is drawn after the head transform is restored, so it does not nod with the
        // head.
        drawIdea(p, pose, freeHand(pose.armRaise));
        p.restore();
    }
    drawSparkles(p, pose);
}

const std::vector<Pose> &poses()
{
    // The table is built once on first use. animations() refers to poses by position, so the
    // insertion order fixes each index given in the comments.
    static const std::vector<Pose> all = [] {
        std::vector<Pose> v;
        // 0: at rest, the picture between requests.
        v.push_back({});
        // 1-3: idle looks.
        v.push_back({.eyes = Eyes::Closed});
        v.push_back({.eyes = Eyes::LookLeft});
        v.push_back({.eyes = Eyes::LookRight, .orbGlow = 0.5});
        // 4-9: appearing in a ring of sparkles.
        const double grow[] = {0.0, 0.3, 0.6, 0.85, 1.0, 1.0};
        for (int i = 0; i < 6; ++i) {
            Pose p;
            // Frame 0 of the appearance shows sparkles only. Opacity runs at 1.2 times the scale
            // and is capped at 1, so 0.85 already gives full opacity. The sparkles fade from 1.0
            // in steps of 0.15 to 0.25 while their radius grows from 14 to 44.
            p.figure = i > 0;
            p.scale = grow[i];
            p.opacity = std::min(1.0, grow[i] * 1.2);
            p.sparkle = i < 5 ? 1.0 - i * 0.15 : 0.25;
            p.sparkleRadius = 14 + i * 6;
            p.eyes = i == 5 ? Eyes::Happy : Eyes::Open;
            v.push_back(p);
        }
        // 10-15: going, the sparkles closing in.
        const double shrink[] = {1.0, 0.9, 0.65, 0.4, 0.15, 0.0};
        for (int i = 0; i < 6; ++i) {
            Pose p;
            // The last vanishing frame drops the figure. Sparkle strength rises from 0.35 by 0.13
            // per frame and falls back to 0.35 at the end, while the ring closes from 42 to 17.
            p.figure = i < 5;
            p.scale = shrink[i];
            p.opacity = std::min(1.0, shrink[i] * 1.3);
            p.sparkle = i == 5 ? 0.35 : 0.35 + i * 0.13;
            p.sparkleRadius = 42 - i * 5;
            p.eyes = i == 0 ? Eyes::Happy : Eyes::Open;
            v.push_back(p);
        }
        // 16-19: walking (facing right; mirrored for the left).
        v.push_back({.bob = -1.5, .lean = 3, .step = 1});
        v.push_back({.bob = 0, .lean = 2, .step = 0});
        v.push_back({.bob = -1.5, .lean = 3, .step = -1});
        v.push_back({.bob = 0, .lean = 2, .step = 0});
        // 20-22: speaking.
        v.push_back({.mouth = 0.5});
        v.push_back({.mouth = 1.0, .orbGlow = 0.4});
        v.push_back({.mouth = 0.2});
        // 23-26: acknowledging with a nod.
        v.push_back({.nod = 1.5, .eyes = Eyes::Happy});
        v.push_back({.nod = 3.5, .eyes = Eyes::Happy});
        v.push_back({.nod = 1.0, .eyes = Eyes::Happy, .mouth = 0.3});
        v.push_back({.eyes = Eyes::Happy, .mouth = 0.3});
        // 27-31: suggesting: the hand rises, an idea lights up above it.
        v.push_back({.armRaise = 0.35});
        v.push_back({.armRaise = 0.75});
        v.push_back({.armRaise = 1.0, .idea = 0.6, .orbGlow = 0.6});
        v.push_back(
            {.eyes = Eyes::Happy, .mouth = 0.4, .armRaise = 1.0, .idea = 1.0, .orbGlow = 0.9});
        v.push_back({.armRaise = 0.5, .idea = 0.3});
        return v;
    }();
    return all;
}

const std::vector<Animation> &animations()
{
    // Each animation is a name and a list of frames: a pose index, a timing value and an optional
    // sound name. Show and Acknowledge start their sound on the first frame and Suggest on the
    // frame where the idea appears; most sequences end on the rest pose 0, while Hide ends on pose
    // 15, where only sparkles remain.
    static const std::vector<Animation> all = {
        {QStringLiteral("Show"),
         {{4, 70, QStringLiteral("show")},
          {5, 70, {}},
          {6, 70, {}},
          {7, 70, {}},
          {8, 80, {}},
          {9, 260, {}},
          {0, 60, {}}}},
        {QStringLiteral("Hide"),
         {{10, 160, QStringLiteral("hide")},
          {11, 70, {}},
          {12, 70, {}},
          {13, 70, {}},
          {14, 70, {}},
          {15, 90, {}}}},
        {QStringLiteral("Idle"),
         {{0, 600, {}},
          {1, 130, {}},
          {0, 1400, {}},
          {2, 700, {}},
          {0, 250, {}},
          {3, 700, {}},
          {0, 250, {}},
          {1, 130, {}},
          {0, 100, {}}}},
        {QStringLiteral("Walk"), {{16, 120, {}}, {17, 110, {}}, {18, 120, {}}, {19, 110, {}}}},
        {QStringLiteral("Speak"), {{20, 120, {}}, {21, 140, {}}, {22, 110, {}}, {0, 90, {}}}},
        {QStringLiteral("Acknowledge"),
         {{23, 110, QStringLiteral("acknowledge")},
          {24, 180, {}},
          {25, 110, {}},
          {26, 400, {}},
          {0, 100, {}}}},
        {QStringLiteral("Suggest"),
         {{27, 110, {}},
          {28, 110, {}},
          {29, 120, QStringLiteral("suggest")},
          {30, 700, {}},
          {31, 120, {}},
          {0, 100, {}}}},
    };
    return all;
}

} // namespace WizardArt
