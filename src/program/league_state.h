#pragma once

struct LeagueState {};
