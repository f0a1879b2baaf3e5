#pragma once

#include <string>

/// Something to carry. Each is written down beside the talks of the scene that gives it.
struct Tool {
    int id;
    std::string name;
    int uses;
    std::string introduce, clue;
};

/// The ids, which are also the names of the icons in the package "Assembly".
namespace tool {

enum Id {
    None = 0,
    Pliers = 100,
    BambooTube = 101,
    WoodenHandle = 102,
    TenguEye = 104,
    GlassShard = 105,
    Hammer = 106,
    WoodBlock = 107,
    IronBucket = 108,
    GreenPepper = 109,
    RedPepper = 110,
    Saw = 111,
    Lighter = 112,
    Umbrella = 113,
    Knife = 114,
    Liquor = 115,
    Glue = 116,
    Ice = 117,
    CinnabarBlock = 118,
    CinnabarPowder = 119,
    Talisman = 120,
    BrushHead = 121,
    Brush = 122,
    Firewood = 123,
    InkedBrush = 124,
    OldKey = 125,
    Diesel = 126,
    WoodenTag = 127,
    Crowbar = 128,
    BoxButton = 129,
    TangramPiece = 130,
    Bracelet = 131,
    Wheel = 132,
    GraveSoil = 133,
    AshUrn = 134,
    StoneDisc = 135,
    Incense = 136,
    Chisel = 137,
    Tape = 138,
    Barrel = 139,
    Pole = 140,
    BarrelOfWater = 141,
    Crank = 142,
    Shovel = 143,
    PopcornMachine = 144,
    WritingBrush = 145,
    RedPacket = 146,
    Rope = 147,
    Button = 148,
    EmptyPacket = 149,
    Spade = 150,
    Ladder = 151,
    GoldKey = 152,
    Card = 153,
    Plank = 154,
    BlankNote = 155,
    TubeKey = 156,
    Axe = 157,
    Scissors = 158,
    SmallKey = 159,
    Sledgehammer = 160,
    RootlessWater = 161,
    GroundPowder = 162,
    LongHand = 163,
    Coin = 164,
    CarvedArm = 165,
    RedBead = 166,
    File = 167,
    BlueBead = 168,
    ShortHand = 169,
    SoulPetal = 170,
    OneLeaf = 171,
    SilkGloves = 172,
    SmallBlock = 173,
};

}  // namespace tool
