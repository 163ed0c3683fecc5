/*
 * Holds two compile-time tables of text, kTask for goals and kBonus for rewards, both read as
 * table[language][type]. Rows and columns are matched by position alone, so nothing but the order
 * of the literals ties a text to its language and type. The entries are views onto string
 * literals, which live for the whole run, so a lookup allocates nothing and a kept view stays
 * valid. No formatting happens here: whoever takes a template still has to put the number where
 * "{0}" stands. Being inline constexpr, the tables can be included in several source files without
 * clashing definitions.
 */
#pragma once
// The timed quest's text templates, one row per language in the text table's column order (row 0
// English) and one column per TaskType or LevelBonusType value; "{0}" stands where the language puts
// the number. The English reward names of the Add5Card and Hammer columns are crossed over on purpose:
// each names what that reward grants.
#include <array>
#include <string_view>

#include "rewards/LevelBonusType.h"

namespace LevelTaskTemplates {

// Row count of both tables, so valid rows are 0 to 19: English, Spanish, Portuguese, Arabic,
// French, Japanese, German, Korean, Traditional Chinese, Hindi, Russian, Italian, Indonesian,
// Turkish, Dutch, Swedish, Romanian, Polish, Greek, Hungarian. A language id that counts from 1
// must be lowered by one first; Hindi as the tenth language is row 9. std::array accepts a list
// that is too short: 21 here without new rows would still compile and leave row 20 full of empty
// views, while 19 would stop the build. A new language needs a row at the same place in both
// tables.
inline constexpr int kLanguageCount = 20;
// Columns 0 to 3 are cards to clear by rank, 4 to 7 cards by suit, and 8 to 10 games played, games
// won and seeds won. A goal inserted in the middle shifts each later column, so all 20 rows and
// the type's values must change together. The number's place differs by language: with 3, column 8
// gives "Play 3 games" in row 0, "3回プレイする" in row 5 and "Rozegraj gry: 3" in row 17. The number
// must therefore replace the "{0}" mark; gluing it to the front or the end of a fixed text would
// not work for every row.
inline constexpr int kTaskColumns = 11;
// Taken from the reward type's own count, so the width follows that type. Each kBonus row lists
// ten texts: a larger count would still compile and leave the added columns empty, and a smaller
// one would stop the build. The translations keep the same crossing as the English row, with the
// hammer text in column 3 and the five-card text in column 4, so putting one row "in order" would
// mislabel that language alone. A digit such as the 5 in "{0} Add 5 Cards" is fixed wording: with
// 2 the text reads "2 Add 5 Cards".
inline constexpr int kBonusColumns = kLevelBonusTypeCount;

using TaskRow = std::array<std::string_view, kTaskColumns>;
using BonusRow = std::array<std::string_view, kBonusColumns>;

// CardJ, CardQ, CardK, CardA, CardSpade, CardHeart, CardClub, CardDiamond, PlayCount, WinCount, SeedCount.
inline constexpr std::array<TaskRow, kLanguageCount> kTask = {{
    {"Clear {0} Jack cards", "Clear {0} Queen cards", "Clear {0} King cards", "Clear {0} Ace cards",
     "Clear {0} Spade cards", "Clear {0} Heart cards", "Clear {0} Club cards", "Clear {0} Diamond cards",
     "Play {0} games", "Win {0} games", "Win {0} seeds"},
    {"Elimina {0} cartas de Jota", "Elimina {0} cartas de Reina", "Elimina {0} cartas de Rey",
     "Elimina {0} cartas de As", "Elimina {0} cartas de picas", "Elimina {0} cartas de corazones",
     "Elimina {0} cartas de tréboles", "Elimina {0} cartas de diamantes", "Juega {0} partidas",
     "Gana {0} partidas", "Gana {0} semillas"},
    {"Remova {0} cartas Valete", "Remova {0} cartas Dama", "Remova {0} cartas Rei", "Remova {0} cartas Ás",
     "Remova {0} cartas de espadas", "Remova {0} cartas de copas", "Remova {0} cartas de paus",
     "Remova {0} cartas de ouros", "Jogue {0} partidas", "Vença {0} partidas", "Ganhe {0} sementes"},
    {"أزل {0} من أوراق الولد", "أزل {0} من أوراق الملكة", "أزل {0} من أوراق الملك", "أزل {0} من أوراق الآص",
     "أزل {0} من أوراق البستوني", "أزل {0} من أوراق القلوب", "أزل {0} من أوراق السباتي",
     "أزل {0} من أوراق الديناري", "العب {0} مباريات", "اربح {0} مباريات", "اربح {0} بذور"},
    {"Retirez {0} valets", "Retirez {0} dames", "Retirez {0} rois", "Retirez {0} as",
     "Retirez {0} cartes de pique", "Retirez {0} cartes de cœur", "Retirez {0} cartes de trèfle",
     "Retirez {0} cartes de carreau", "Jouez {0} parties", "Gagnez {0} parties", "Gagnez {0} graines"},
    {"ジャックを{0}枚消す", "クイーンを{0}枚消す", "キングを{0}枚消す", "エースを{0}枚消す",
     "スペードを{0}枚消す", "ハートを{0}枚消す", "クラブを{0}枚消す", "ダイヤを{0}枚消す", "{0}回プレイする",
     "{0}回勝利する", "種を{0}個獲得する"},
    {"Räume {0} Buben ab", "Räume {0} Damen ab", "Räume {0} Könige ab", "Räume {0} Asse ab",
     "Räume {0} Pik-Karten ab", "Räume {0} Herz-Karten ab", "Räume {0} Kreuz-Karten ab",
     "Räume {0} Karo-Karten ab", "Spiele {0} Partien", "Gewinne {0} Partien", "Gewinne {0} Samen"},
    {"잭 카드 {0}장 제거", "퀸 카드 {0}장 제거", "킹 카드 {0}장 제거", "에이스 카드 {0}장 제거",
     "스페이드 카드 {0}장 제거", "하트 카드 {0}장 제거", "클로버 카드 {0}장 제거",
     "다이아몬드 카드 {0}장 제거", "게임 {0}판 플레이", "게임 {0}판 승리", "씨앗 {0}개 획득"},
    {"消除{0}張J", "消除{0}張Q", "消除{0}張K", "消除{0}張A", "消除{0}張黑桃", "消除{0}張紅心",
     "消除{0}張梅花", "消除{0}張方塊", "玩{0}局遊戲", "贏得{0}局遊戲", "贏得{0}顆種子"},
    {"{0} गुलाम पत्ते हटाएँ", "{0} बेगम पत्ते हटाएँ", "{0} बादशाह पत्ते हटाएँ", "{0} इक्का पत्ते हटाएँ", "{0} हुकुम पत्ते हटाएँ",
     "{0} पान पत्ते हटाएँ", "{0} चिड़ी पत्ते हटाएँ", "{0} ईंट पत्ते हटाएँ", "{0} खेल खेलें", "{0} खेल जीतें", "{0} बीज जीतें"},
    {"Уберите {0} валетов", "Уберите {0} дам", "Уберите {0} королей", "Уберите {0} тузов",
     "Уберите {0} карт пик", "Уберите {0} карт червей", "Уберите {0} карт треф", "Уберите {0} карт бубен",
     "Сыграйте {0} игр", "Выиграйте {0} игр", "Выиграйте {0} семян"},
    {"Elimina {0} fanti", "Elimina {0} donne", "Elimina {0} re", "Elimina {0} assi",
     "Elimina {0} carte di picche", "Elimina {0} carte di cuori", "Elimina {0} carte di fiori",
     "Elimina {0} carte di quadri", "Gioca {0} partite", "Vinci {0} partite", "Vinci {0} semi"},
    {"Singkirkan {0} kartu Jack", "Singkirkan {0} kartu Queen", "Singkirkan {0} kartu King",
     "Singkirkan {0} kartu As", "Singkirkan {0} kartu sekop", "Singkirkan {0} kartu hati",
     "Singkirkan {0} kartu keriting", "Singkirkan {0} kartu wajik", "Mainkan {0} permainan",
     "Menangkan {0} permainan", "Menangkan {0} biji"},
    {"{0} vale kartı temizle", "{0} kız kartı temizle", "{0} papaz kartı temizle", "{0} as kartı temizle",
     "{0} maça kartı temizle", "{0} kupa kartı temizle", "{0} sinek kartı temizle", "{0} karo kartı temizle",
     "{0} oyun oyna", "{0} oyun kazan", "{0} tohum kazan"},
    {"Ruim {0} boeren op", "Ruim {0} vrouwen op", "Ruim {0} heren op", "Ruim {0} azen op",
     "Ruim {0} schoppenkaarten op", "Ruim {0} hartenkaarten op", "Ruim {0} klaverenkaarten op",
     "Ruim {0} ruitenkaarten op", "Speel {0} spellen", "Win {0} spellen", "Win {0} zaden"},
    {"Rensa {0} knektar", "Rensa {0} damer", "Rensa {0} kungar", "Rensa {0} ess", "Rensa {0} spaderkort",
     "Rensa {0} hjärterkort", "Rensa {0} klöverkort", "Rensa {0} ruterkort", "Spela {0} spel",
     "Vinn {0} spel", "Vinn {0} frön"},
    {"Elimină {0} cărți Valet", "Elimină {0} cărți Damă", "Elimină {0} cărți Rege", "Elimină {0} cărți As",
     "Elimină {0} cărți de pică", "Elimină {0} cărți de cupă", "Elimină {0} cărți de treflă",
     "Elimină {0} cărți de caro", "Joacă {0} jocuri", "Câștigă {0} jocuri", "Câștigă {0} semințe"},
    {"Usuń walety: {0}", "Usuń damy: {0}", "Usuń króle: {0}", "Usuń asy: {0}", "Usuń piki: {0}",
     "Usuń kiery: {0}", "Usuń trefle: {0}", "Usuń kara: {0}", "Rozegraj gry: {0}", "Wygraj gry: {0}",
     "Zdobądź nasiona: {0}"},
    {"Αφαίρεσε {0} βαλέδες", "Αφαίρεσε {0} ντάμες", "Αφαίρεσε {0} ρηγάδες", "Αφαίρεσε {0} άσους",
     "Αφαίρεσε {0} μπαστούνια", "Αφαίρεσε {0} κούπες", "Αφαίρεσε {0} σπαθιά", "Αφαίρεσε {0} καρό",
     "Παίξε {0} παιχνίδια", "Κέρδισε {0} παιχνίδια", "Κέρδισε {0} σπόρους"},
    {"Távolíts el {0} bubit", "Távolíts el {0} dámát", "Távolíts el {0} királyt", "Távolíts el {0} ászt",
     "Távolíts el {0} pikk lapot", "Távolíts el {0} kőr lapot", "Távolíts el {0} treff lapot",
     "Távolíts el {0} káró lapot", "Játssz {0} játékot", "Nyerj {0} játékot", "Nyerj {0} magot"},
}};

// Gold, Life, Joker, Add5Card, Hammer, Rocket, CardsFaceup, SeeNextCard, RemoveAllBlockers, Undo.
inline constexpr std::array<BonusRow, kLanguageCount> kBonus = {{
    {"{0} Coins", "{0} Hearts", "{0} Joker", "{0} Harmer", "{0} Add 5 Cards", "{0} Firework",
     "{0} cards faceup", "{0} see next card", "{0} remove all blockers", "{0} Undo"},
    {"{0} monedas", "{0} corazones", "{0} comodín", "{0} martillo", "{0} añadir 5 cartas",
     "{0} fuegos artificiales", "{0} cartas boca arriba", "{0} ver la siguiente carta",
     "{0} quitar todos los bloqueos", "{0} deshacer"},
    {"{0} moedas", "{0} corações", "{0} curinga", "{0} martelo", "{0} adicionar 5 cartas",
     "{0} fogos de artifício", "{0} cartas viradas para cima", "{0} ver a próxima carta",
     "{0} remover todos os bloqueios", "{0} desfazer"},
    {"{0} عملات", "{0} قلوب", "{0} جوكر", "{0} مطرقة", "{0} إضافة 5 أوراق", "{0} ألعاب نارية",
     "{0} أوراق مكشوفة", "{0} رؤية الورقة التالية", "{0} إزالة كل العوائق", "{0} تراجع"},
    {"{0} Coins", "{0} Hearts", "{0} joker", "{0} marteau", "{0} ajouter 5 cartes", "{0} feu d'artifice",
     "{0} cartes face visible", "{0} voir la carte suivante", "{0} retirer tous les blocages", "{0} annuler"},
    {"コイン{0}枚", "ハート{0}個", "ジョーカー{0}個", "ハンマー{0}個", "カード5枚追加{0}個", "花火{0}個",
     "全カード表向き{0}個", "次のカードを見る{0}個", "全ブロッカー解除{0}個", "元に戻す{0}回"},
    {"{0} Münzen", "{0} Herzen", "{0} Joker", "{0} Hammer", "{0} 5 Karten dazu", "{0} Feuerwerk",
     "{0} Karten aufgedeckt", "{0} nächste Karte sehen", "{0} alle Blocker entfernen", "{0} Rückgängig"},
    {"코인 {0}개", "하트 {0}개", "조커 {0}개", "망치 {0}개", "카드 5장 추가 {0}개", "불꽃놀이 {0}개",
     "카드 앞면 공개 {0}개", "다음 카드 보기 {0}개", "모든 방해물 제거 {0}개", "되돌리기 {0}회"},
    {"{0}枚金幣", "{0}顆愛心", "{0}張百搭牌", "{0}個錘子", "{0}個加5張牌", "{0}個煙火", "{0}個全部翻開",
     "{0}個預見下一張", "{0}個移除所有障礙", "{0}次撤銷"},
    {"{0} सिक्के", "{0} दिल", "{0} जोकर", "{0} हथौड़ा", "{0} 5 पत्ते जोड़ें", "{0} आतिशबाज़ी", "{0} पत्ते सीधे करें",
     "{0} अगला पत्ता देखें", "{0} सभी बाधाएँ हटाएँ", "{0} पूर्ववत करें"},
    {"{0} монет", "{0} сердец", "{0} джокер", "{0} молоток", "{0} добавить 5 карт", "{0} фейерверк",
     "{0} открыть все карты", "{0} увидеть следующую карту", "{0} убрать все преграды", "{0} отмена хода"},
    {"{0} monete", "{0} cuori", "{0} jolly", "{0} martello", "{0} aggiungi 5 carte", "{0} fuochi d'artificio",
     "{0} carte scoperte", "{0} vedi la carta successiva", "{0} rimuovi tutti i blocchi", "{0} annulla"},
    {"{0} Koin", "{0} Hati", "{0} Joker", "{0} Palu", "{0} Tambah 5 Kartu", "{0} Kembang Api",
     "{0} kartu terbuka", "{0} lihat kartu berikutnya", "{0} hapus semua penghalang", "{0} Urungkan"},
    {"{0} Altın", "{0} Kalp", "{0} Joker", "{0} Çekiç", "{0} 5 Kart Ekle", "{0} Havai Fişek",
     "{0} kartları aç", "{0} sonraki kartı gör", "{0} tüm engelleri kaldır", "{0} Geri Al"},
    {"{0} munten", "{0} harten", "{0} joker", "{0} hamer", "{0} 5 kaarten erbij", "{0} vuurwerk",
     "{0} kaarten open", "{0} volgende kaart zien", "{0} alle blokkades weg", "{0} ongedaan maken"},
    {"{0} mynt", "{0} hjärtan", "{0} joker", "{0} hammare", "{0} lägg till 5 kort", "{0} fyrverkeri",
     "{0} kort uppvända", "{0} se nästa kort", "{0} ta bort alla hinder", "{0} ångra"},
    {"{0} monede", "{0} inimi", "{0} joker", "{0} ciocan", "{0} adaugă 5 cărți", "{0} artificii",
     "{0} cărți cu fața în sus", "{0} vezi cartea următoare", "{0} elimină toate blocajele", "{0} anulare"},
    {"Monety: {0}", "Serca: {0}", "Joker: {0}", "Młotek: {0}", "Dodaj 5 kart: {0}", "Fajerwerki: {0}",
     "Odkryj karty: {0}", "Następna karta: {0}", "Usuń blokady: {0}", "Cofnij: {0}"},
    {"{0} νομίσματα", "{0} καρδιές", "{0} τζόκερ", "{0} σφυρί", "{0} πρόσθεσε 5 κάρτες", "{0} πυροτεχνήματα",
     "{0} κάρτες ανοιχτές", "{0} δες την επόμενη κάρτα", "{0} αφαίρεσε όλα τα εμπόδια", "{0} αναίρεση"},
    {"{0} érme", "{0} szív", "{0} joker", "{0} kalapács", "{0} 5 lap hozzáadása", "{0} tűzijáték",
     "{0} lapok felfordítása", "{0} következő lap megtekintése", "{0} összes akadály eltávolítása",
     "{0} visszavonás"},
}};

}  // namespace LevelTaskTemplates
