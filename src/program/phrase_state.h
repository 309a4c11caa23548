#pragma once

struct PhraseState {};
