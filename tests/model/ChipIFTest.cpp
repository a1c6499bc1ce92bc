/*
 * Checks the chip registry and the ChipIF register model against TestChip and the registry's first
 * model. The tests cover registry order and bounds, selection by index or name and what a failed
 * selection clears, opening a port with no library loaded, lookup of rows by address, the bit-name
 * map built from row cells, field reads and writes with their pending and changed flags, the reset
 * to table defaults, and location texts. The TestChipModel fixture selects TestChip and resets its
 * cache before each test, so every test starts from the table defaults with nothing pending.
 */
#include "TestChip.h"
#include "model/ChipIF.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Walks the registry in index order comparing names and returns the first match, or -1 when no
// entry has that name.
int indexOf(const char* name)
{
    for (int i = 0; i < ChipDef::registryCount(); ++i)
        if (std::string(ChipDef::registryEntry(i)->getName()) == name)
            return i;
    return -1;
}

struct TestChipModel : ::testing::Test {
    ChipIF chip;
    void SetUp() override
    {
        ASSERT_TRUE(chip.selectChipByName(testchip::kName));
        chip.resetRegisterCache();
    }
    // Flattens the findBits list into (address, bit) pairs in list order, so a test compares the
    // whole sequence, filler entries included; an unknown name gives an empty vector.
    std::vector<std::pair<int, int>> bitsOf(const std::string& name)
    {
        std::vector<std::pair<int, int>> out;
        if (const auto* list = chip.findBits(name))
            for (const auto& b : *list)
                out.emplace_back(b.address, b.bit);
        return out;
    }
};

TEST(ChipRegistry, SampleModelComesFirstWhateverTheLinkOrder)
{
    ASSERT_GE(ChipDef::registryCount(), 2);
    EXPECT_STREQ(ChipDef::registryEntry(0)->getName(), "Unknown");
    // The test chip is unranked, so it stands after every model of the program.
    EXPECT_EQ(indexOf(testchip::kName), ChipDef::registryCount() - 1);
    // One past the last index and a negative index both give null rather than a model.
    EXPECT_EQ(ChipDef::registryEntry(ChipDef::registryCount()), nullptr);
    EXPECT_EQ(ChipDef::registryEntry(-1), nullptr);
}

TEST(ChipRegistry, SelectionByIndexAndName)
{
    ChipIF chip;
    EXPECT_EQ(chip.getChipName(), "Unknown"); // index 0 at construction
    EXPECT_TRUE(chip.selectChipByName("testchip"));
    EXPECT_EQ(chip.getChipName(), testchip::kName);
    // A failed selection by name does not keep the previous model: the chip drops to the
    // unselected state with no registers and no rows.
    EXPECT_FALSE(chip.selectChipByName(""));
    EXPECT_EQ(chip.getChipName(), "(unselected)");
    EXPECT_EQ(chip.getRegisterCount(), 0);
    EXPECT_EQ(chip.findRegisterDef(0), nullptr);
    EXPECT_FALSE(chip.selectChip(ChipDef::registryCount()));
    EXPECT_FALSE(chip.selectChip(-1));
    EXPECT_TRUE(chip.selectChip(0));
    EXPECT_EQ(chip.getChipName(), "Unknown");
}

TEST(ChipRegistry, AFailedSelectionLeavesNoFieldsOfTheLastModel)
{
    ChipIF chip;
    // Each failure path runs after a fresh successful selection, so both an out-of-range index and
    // an unknown name are checked from the same starting point.
    for (const auto& fail : std::vector<std::function<bool()>>{
             [&] { return chip.selectChip(-1); }, [&] { return chip.selectChipByName("NoSuchModel"); }}) {
        ASSERT_TRUE(chip.selectChipByName(testchip::kName));
        ASSERT_NE(chip.findBits("F1"), nullptr);
        EXPECT_FALSE(fail());
        EXPECT_EQ(chip.findBits("F1"), nullptr);
        // With the map cleared, the write finds no field, so 0x14, which holds F1's low byte, must
        // not become pending.
        chip.setBits("F1", 0xFFFF, true);
        EXPECT_FALSE(chip.isPending(0x14));
    }
}

TEST(ChipLink, OpeningWithoutALoadedLibraryFails)
{
    ChipIF chip;
    struct Results final : ChipIF::ObserverEx {
        int count = 0;
        void onConnected(bool) override { ++count; }
    } results;
    chip.addObserver(&results);
    // No loadPort came first, so opening fails, no connection is made and the port number stays
    // -1.
    EXPECT_FALSE(chip.openPort());
    EXPECT_FALSE(chip.isConnected());
    EXPECT_EQ(chip.getPortNumber(), -1);
    EXPECT_EQ(results.count, 0); // like connect without a port: no observer is told
    chip.removeObserver(&results);
}

TEST_F(TestChipModel, FindRegisterDefByAddress)
{
    // Lookups match only exact row addresses: 0x10, 0x2F and 0x40 have rows, 0x40 included
    // although it lies outside the window. 0x0F, 0x13 and 0x41 fall between rows, and -1 and 300
    // lie out of range.
    const struct {
        int address;
        int expected; // -1 none
    } cases[] = {{0x10, 0x10}, {0x40, 0x40}, {0x0F, -1}, {0x13, -1}, {0x41, -1}, {-1, -1}, {0x2F, 0x2F}, {300, -1}};
    for (const auto& c : cases) {
        const RegisterDef* row = chip.findRegisterDef(c.address);
        if (c.expected < 0) {
            EXPECT_EQ(row, nullptr) << c.address;
        } else {
            ASSERT_NE(row, nullptr) << c.address;
            EXPECT_EQ(row->address, c.expected);
        }
    }
}

TEST_F(TestChipModel, NameMapFollowsTheBitNameGrammar)
{
    using B = std::vector<std::pair<int, int>>;
    // A plain name recurring across rows: table order, bit 0 of the lowest row first.
    EXPECT_EQ(bitsOf("W"), (B{{0x10, 4}, {0x10, 5}, {0x10, 6}, {0x10, 7}, {0x11, 0}, {0x11, 1}}));
    // NAME:n cells across two rows form one 16-bit field, leading zeros read as decimal.
    B f1;
    // Cells run from bit 7 down to bit 0, so F1:00 in the last cell of 0x14 becomes bit 0 of the
    // field and F1:15 in the first cell of 0x15 becomes bit 15.
    for (int i = 0; i < 8; ++i)
        f1.emplace_back(0x14, i);
    for (int i = 0; i < 8; ++i)
        f1.emplace_back(0x15, i);
    EXPECT_EQ(bitsOf("F1"), f1);
    // Mode 0 aliases and raw cells name one bit each.
    EXPECT_EQ(bitsOf("F107"), (B{{0x14, 7}}));
    // The alias number is the decimal n of the cell, so F1:08 gives F108 at bit 0 of 0x15.
    EXPECT_EQ(bitsOf("F108"), (B{{0x15, 0}}));
    EXPECT_EQ(bitsOf("GPO2"), (B{{0x12, 2}}));
    // GPO2 is the alias, GPO:2 the raw cell text, and GPO the whole three-bit field.
    EXPECT_EQ(bitsOf("GPO:2"), (B{{0x12, 2}}));
    EXPECT_EQ(bitsOf("GPO"), (B{{0x12, 0}, {0x12, 1}, {0x12, 2}}));
    // A gap in the n values is held by a filler.
    EXPECT_EQ(bitsOf("X"), (B{{0x16, 0}, {0, -1}, {0x16, 2}}));
    // Empty cells name no field.
    EXPECT_EQ(chip.findBits(""), nullptr);
}

TEST(ChipNameMap, ModeOneAliasesAndDisplayNames)
{
    // The first model of the registry uses bracketed aliases: VECA[3] exists and the plain form
    // VECA3 does not.
    ChipIF chip;
    ASSERT_TRUE(chip.selectChip(0));
    ASSERT_NE(chip.findBits("VECA[3]"), nullptr);
    EXPECT_EQ(chip.findBits("VECA3"), nullptr);
    EXPECT_EQ(chip.getBitName(*chip.getRegisterDef(1), 3), "VECA[3]");
    // A bit whose cell names no field is shown as BIT followed by its number in the first model.
    EXPECT_EQ(chip.getBitName(*chip.getRegisterDef(0), 7), "BIT7");
    ChipIF test;
    ASSERT_TRUE(test.selectChipByName(testchip::kName));
    EXPECT_EQ(test.getBitName(*test.findRegisterDef(0x14), 7), "F107");
    // In TestChip an unnamed cell gives an empty display name.
    EXPECT_EQ(test.getBitName(*test.findRegisterDef(0x10), 3), "");
}

TEST_F(TestChipModel, FieldArithmetic)
{
    // Six-bit field: bit 6 of the value is dropped, both registers become pending.
    chip.setRegister(0x10, 0x00, false);
    chip.setRegister(0x11, 0x00, false);
    // 0x47 keeps its low six bits, 0b000111. Value bits 0..3 go to 0x10 bits 4..7, giving 0x70,
    // and value bits 4..5 go to 0x11 bits 0..1, giving 0.
    chip.setBits("W", 0x47, true);
    EXPECT_EQ(chip.getRegister(0x10), 0x70);
    EXPECT_EQ(chip.getRegister(0x11), 0x00);
    EXPECT_EQ(chip.getBits("W"), 0x07);
    EXPECT_TRUE(chip.isPending(0x10));
    EXPECT_TRUE(chip.isPending(0x11)); // touched, though its bits stay 0

    // Bit order follows the field, so the low byte 0x34 lands in 0x14 and the high byte 0x12 lands
    // in 0x15.
    chip.setBits("F1", 0x1234, true);
    EXPECT_EQ(chip.getRegister(0x14), 0x34);
    EXPECT_EQ(chip.getRegister(0x15), 0x12);
    EXPECT_TRUE(chip.isPending(0x14) && chip.isPending(0x15));
    EXPECT_EQ(chip.getBits("F1"), 0x1234);

    // The pending flag is assigned, not accumulated.
    chip.setBits("GPO2", 1, true);
    // This write with pending false clears the flag that the GPO2 write had just set on the same
    // register.
    chip.setBits("GPO0", 0, false);
    EXPECT_FALSE(chip.isPending(0x12));

    // A filler position drops its value bit.
    chip.setBits("X", 0b101, true);
    EXPECT_EQ(chip.getRegister(0x16), 0x05);
    EXPECT_EQ(chip.getBits("X"), 0b101);
    // Value bit 1 falls on the filler and is dropped, while value bits 0 and 2 are written as 0,
    // so the register and the field both read 0.
    chip.setBits("X", 0b010, true);
    EXPECT_EQ(chip.getRegister(0x16), 0x00);
    EXPECT_EQ(chip.getBits("X"), 0);

    // markSynced clears every pending flag. The unknown field then neither writes anything nor
    // reads as anything but 0, so the loop below finds no register pending.
    chip.markSynced();
    chip.setBits("NoSuchField", 0xFF, true);
    EXPECT_EQ(chip.getBits("NoSuchField"), 0);
    for (int a = 0; a < ChipIF::kRegisters; ++a)
        EXPECT_FALSE(chip.isPending(a));
}

TEST_F(TestChipModel, ResetLeavesEverythingUnchangedAndNotPending)
{
    chip.setRegister(0x13, 0x77, true);
    chip.setRegister(0x14, 0x00, true);
    // The reset reloads each row's default, so 0x14 goes back to 0x34 and 0x40 to 0x55, and it
    // leaves the register without a row at 0.
    chip.resetRegisterCache();
    EXPECT_EQ(chip.getRegister(0x13), 0x00); // no row: zero
    EXPECT_EQ(chip.getRegister(0x14), 0x34);
    EXPECT_EQ(chip.getRegister(0x40), 0x55);
    for (int a = 0; a < ChipIF::kRegisters; ++a) {
        EXPECT_FALSE(chip.isPending(a));
        EXPECT_FALSE(chip.isChanged(a));
    }
    // A register counts as changed when its shadow differs from the synchronised state, and
    // markSynced takes the current shadow as that state.
    chip.setRegister(0x40, 0x56, false);
    EXPECT_TRUE(chip.isChanged(0x40));
    chip.markSynced();
    EXPECT_FALSE(chip.isChanged(0x40));
}

TEST_F(TestChipModel, LocationTexts)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"GPO2", "GPO2: Register 18 bit2"},
        {"GPO", "GPO: Register 18 bit2-0"},
        {"F1", "F1: Register 20 bit7-0, Register 21 bit7-0"},
        {"W", "W: Register 16 bit7-4, Register 17 bit1-0"},
        {"S", "S: Register 16 bit1-0"},
        {"Nope", "Nope: "},
    };
    // Addresses are shown in decimal (0x12 is 18) and bit ranges from high to low within each
    // register, with the registers joined by ", ". An unknown name leaves only the prefix.
    for (const auto& c : cases)
        EXPECT_EQ(chip.describeBits(c.name), c.text);
    // The two texts are joined by a newline. Leaving out the second name gives the first text
    // alone.
    EXPECT_EQ(chip.describeBitsPair("GPO2", "S"), "GPO2: Register 18 bit2\nS: Register 16 bit1-0");
    EXPECT_EQ(chip.describeBitsPair("GPO2"), "GPO2: Register 18 bit2");

    ChipIF sample;
    ASSERT_TRUE(sample.selectChip(0));
    EXPECT_EQ(sample.describeBitsPair("BIT1", "VECA"), "BIT1: Register 0 bit1\nVECA: Register 1 bit7-0");
}

} // namespace
