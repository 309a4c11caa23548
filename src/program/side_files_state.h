#pragma once

struct SideFilesState {};
