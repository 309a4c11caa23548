// Makes the program's own sound files, under the names the sound effects and the crowd choose, with
// sox: short tones and filtered noise, one recipe per kind of sound. Usage: build_sound_files FOLDER.
// A machine whose sox cannot write the files gets none (the program then plays nothing); the build
// goes on.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gamescreen/sound/sound_effects.h"

extern char** environ;

namespace {

// The number before ".mp3" (1 when there is none), to vary the sounds of one kind.
int Variant(const std::string& name) {
  const std::size_t dot = name.rfind(".mp3");
  const std::size_t blank = name.rfind(' ', dot);
  if (dot == std::string::npos || blank == std::string::npos) return 1;
  try {
    return std::stoi(name.substr(blank + 1, dot - blank - 1));
  } catch (...) {
    return 1;
  }
}

bool Starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

std::string N(double x) { return std::to_string(x); }

// The sox effects after "-n <file>" for a sound.
std::vector<std::string> Recipe(const std::string& name) {
  const int v = Variant(name);
  auto fade = [](double in, double len, double out) {
    return std::vector<std::string>{"fade", "q", N(in), N(len), N(out)};
  };
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  if (Starts(name, "VLT Referee Whistle"))
    return join({"synth", "0.5", "sine", N(2800 + 150 * v), "tremolo", "35", "60"}, fade(0.02, 0.5, 0.1));
  if (Starts(name, "VLT Squeek"))
    return join({"synth", "0.15", "sine", N(1600 + 300 * v) + "-" + N(3200 + 200 * v)},
                fade(0.01, 0.15, 0.05));
  if (Starts(name, "VLT Bounce") || Starts(name, "VLT Dribble"))
    return join({"synth", "0.14", "brownnoise", "lowpass", N(180 + 40 * v)}, fade(0.003, 0.14, 0.12));
  if (Starts(name, "VLT Pass"))
    return join({"synth", "0.12", "pinknoise", "lowpass", N(700 + 100 * v)}, fade(0.01, 0.12, 0.08));
  if (Starts(name, "VLT Rim"))
    return join({"synth", "0.35", "sine", N(550 + 90 * v), "sine", N(1210 + 60 * v)},
                fade(0.001, 0.35, 0.33));
  if (Starts(name, "VLT Dunk") || Starts(name, "VLT Board") || Starts(name, "VLT Blocked Shot") ||
      Starts(name, "VLT Hard Contact"))
    return join({"synth", "0.3", "brownnoise", "lowpass", N(250 + 60 * v)}, fade(0.001, 0.3, 0.27));
  if (Starts(name, "VLT Swish") || Starts(name, "VLT Made"))
    return join({"synth", "0.45", "whitenoise", "highpass", N(2500 + 300 * v), "vol", "0.5"},
                fade(0.08, 0.45, 0.25));
  if (Starts(name, "VLT Buzzer"))
    return join({"synth", "1.2", "square", "220", "vol", "0.4"}, fade(0.01, 1.2, 0.05));
  if (Starts(name, "USA_anthem") || Starts(name, "CAN_anthem"))
    return join({"synth", "4", "sine", Starts(name, "USA") ? "392" : "349", "vol", "0.4"}, fade(0.6, 4, 1.2));
  if (Starts(name, "VLT Organ Charge"))
    return join({"synth", "1.6", "square", "523-784", "vol", "0.3"}, fade(0.05, 1.6, 0.3));
  if (Starts(name, "VLT Defense"))
    return join({"synth", "3", "pinknoise", "lowpass", "700", "tremolo", "1.3", "90"}, fade(0.3, 3, 0.5));
  if (Starts(name, "VLT Boo") || Starts(name, "VLT Ohh"))
    return join({"synth", "1.8", "brownnoise", "lowpass", N(350 + 80 * v), "tremolo", "3", "30"},
                fade(0.2, 1.8, 0.8));
  if (Starts(name, "VLT Applause"))
    return join({"synth", "2.4", "whitenoise", "lowpass", "5000", "tremolo", N(12 + v), "90", "vol", "0.5"},
                fade(0.2, 2.4, 0.9));
  // Cheers and the air-ball murmur: a crowd's noise that swells and dies away.
  return join({"synth", Starts(name, "VLT Cheer Loud") ? "3" : "2", "pinknoise", "band", N(1200 + 100 * v),
               "900", "tremolo", "5", "40"},
              fade(0.3, 2, 0.8));
}

bool Sox(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "sox", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: build_sound_files FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  int made = 0;
  const std::vector<std::string> names = ZqSoundEffects::SoundFileNames();
  for (const std::string& name : names) {
    std::vector<std::string> args = {"sox", "-q", "-n", "-r", "22050", "-c", "1", (folder / name).string()};
    const std::vector<std::string> recipe = Recipe(name);
    args.insert(args.end(), recipe.begin(), recipe.end());
    if (Sox(args)) {
      ++made;
    } else {
      std::filesystem::remove(folder / name);
    }
  }
  if (made < static_cast<int>(names.size()))
    std::fprintf(stderr, "build_sound_files: made %d of %zu sound files (sox with mp3 output is needed)\n",
                 made, names.size());
  std::ofstream(folder / ".made") << made << "\n";
  return 0;
}
