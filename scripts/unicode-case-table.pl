#!/usr/bin/env perl
# Writes app/UnicodeCaseTable.cpp: the simple case mappings of the Basic Multilingual Plane as the Unicode
# Character Database 6.1 gives them. Perl's database may be newer, so only characters (and mapping targets)
# assigned by version 6.1 are kept.  Usage: scripts/unicode-case-table.pl > app/UnicodeCaseTable.cpp
use strict;
use warnings;
use Unicode::UCD qw(prop_invmap);

my @assigned;
my ($ages, $ageValues) = prop_invmap("Age");
for my $i (0 .. $#$ages) {
    my $start = $ages->[$i];
    last if $start > 0xFFFF;
    my $end = $i < $#$ages ? $ages->[$i + 1] - 1 : 0xFFFF;
    $end = 0xFFFF if $end > 0xFFFF;
    my $old = 0;
    if ($ageValues->[$i] =~ /^V?(\d+)[._](\d+)/) { $old = $1 < 6 || ($1 == 6 && $2 <= 1); }
    $assigned[$_] = $old for $start .. $end;
}

sub mapping {
    my ($property) = @_;
    my ($starts, $values, $format) = prop_invmap($property);
    die "unexpected format $format" unless $format eq 'a' || $format eq 'al';
    my @to;
    for my $i (0 .. $#$starts) {
        my $start = $starts->[$i];
        last if $start > 0xFFFF;
        my $end = $i < $#$starts ? $starts->[$i + 1] - 1 : 0xFFFF;
        $end = 0xFFFF if $end > 0xFFFF;
        my $value = $values->[$i];
        next if ref $value || $value == 0;
        $to[$_] = $value + ($_ - $start) for $start .. $end;
    }
    return @to;
}

my @upper = mapping("Simple_Uppercase_Mapping");
my @lower = mapping("Simple_Lowercase_Mapping");
my @rows;
for my $c (0 .. 0xFFFF) {
    next unless $assigned[$c];
    my $up = defined $upper[$c] && $upper[$c] != $c ? $upper[$c] : 0;
    my $lo = defined $lower[$c] && $lower[$c] != $c ? $lower[$c] : 0;
    $up = 0 if $up && ($up > 0xFFFF || !$assigned[$up]);
    $lo = 0 if $lo && ($lo > 0xFFFF || !$assigned[$lo]);
    push @rows, sprintf("{0x%04X, 0x%04X, 0x%04X},", $c, $up, $lo) if $up || $lo;
}

print "// Simple case mappings of the Basic Multilingual Plane, Unicode Character Database 6.1: code point, its\n";
print "// uppercase (0: none), its lowercase (0: none). Generated from the database; do not edit by hand.\n";
print "#include \"app/UnicodeCaseTable.h\"\n\n";
print "const UnicodeCaseTriple kUnicodeCaseTable[kUnicodeCaseTableSize] = {\n";
my $line = '   ';
for my $row (@rows) {
    if (length($line) + 1 + length($row) > 118) { print "$line\n"; $line = '   '; }
    $line .= " $row";
}
print "$line\n};\n";
