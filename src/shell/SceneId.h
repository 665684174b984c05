#pragma once

// The scene numbers written into the scene-request slot.
enum class SceneId : int { Logo = 0, Title = 1, Option = 2, ScoreDisplay = 3, SoloPlay = 4, MultiPlay = 5 };
