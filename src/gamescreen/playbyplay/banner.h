// The full-court result banner: a play that ends in a jump ball, a timeout, an illegal defence, a
// foul, an injury, a technical foul or an ejection is summed up over the court in the colours of the
// side concerned.
#pragma once

struct Program;

namespace ZQshowPBP {

class PbpScreen;

// Works out BannerCaption and its colours for the play just presented (the last applying case wins;
// a lineup change has none).
void BuildResultBanner(Program& p, const PbpScreen& screen);

// Builds the banner and, when it has a caption, shows it for 20 steps of ChalkboardSpeed x 10 ms.
void ShowResultBanner(Program& p, PbpScreen& screen);

}  // namespace ZQshowPBP
