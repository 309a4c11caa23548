// The narration writes every line with male pronouns; a game of women's teams has them rewritten.
#pragma once

#include <string>

struct Program;

namespace ZQshowPBP {

// One line rewritten: the start rules, then the end rules, then the first inner " him " or " his "
// becomes " her ". The line comes back trimmed. Comparisons are exact and case-sensitive.
std::string FemalePronouns(const std::string& line);

// Rewrites PbpLines 1..PbpLineCount when the visiting team is a women's team (the home team's record
// is not consulted).
void RewritePronouns(Program& p);

}  // namespace ZQshowPBP
