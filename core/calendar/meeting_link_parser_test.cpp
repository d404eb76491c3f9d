#include "calendar/meeting_link_parser.h"

#include "calendar/calendar_test_printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tindra {
namespace {

std::optional<MeetingLink> firstIn(std::string_view text) {
  return MeetingLinkParser::link(std::nullopt, std::nullopt, text);
}

MeetingLink zoom(std::string url) {
  return {MeetingService::zoom, std::move(url)};
}

TEST(MeetingLinkParserTest, FindsWebAddressesOnSubDomainsAndTrimsSentenceEnd) {
  EXPECT_EQ(firstIn("Join: https://us02web.zoom.us/j/8812345?pwd=aB3.1."),
            zoom("https://us02web.zoom.us/j/8812345?pwd=aB3.1"));
  EXPECT_EQ(firstIn("(https://zoom.us/j/1), then lunch"), zoom("https://zoom.us/j/1"));
  EXPECT_EQ(firstIn("HTTPS://Acme.Zoomgov.com/my/room!?"),
            zoom("https://Acme.Zoomgov.com/my/room"));
  // An http address is upgraded; nothing but the scheme changes.
  EXPECT_EQ(
      firstIn("http://teams.microsoft.com/l/meetup-join/19%3ameeting_X%40thread.v2/0"),
      (MeetingLink{MeetingService::microsoftTeams,
                   "https://teams.microsoft.com/l/meetup-join/19%3ameeting_X%40thread.v2/0"}));
}

TEST(MeetingLinkParserTest, BareHostsBecomeHttpsAndMeetCodesAreExact) {
  const MeetingLink meet{MeetingService::googleMeet, "https://meet.google.com/abc-defg-hij"};
  EXPECT_EQ(firstIn("Video call: meet.google.com/abc-defg-hij"), meet);
  EXPECT_EQ(firstIn("MEET.google.com/ABC-DEFG-HIJ/"),
            (MeetingLink{MeetingService::googleMeet, "https://MEET.google.com/ABC-DEFG-HIJ/"}));
  EXPECT_EQ(firstIn("acme.zoom.us/w/42"), zoom("https://acme.zoom.us/w/42"));
  EXPECT_EQ(firstIn("meet.google.com/abc-defg-hi"), std::nullopt);
  EXPECT_EQ(firstIn("meet.google.com/abcd-efg-hij"), std::nullopt);
  EXPECT_EQ(firstIn("meet.google.com/abc-defg-hij/x"), std::nullopt);
  EXPECT_EQ(firstIn("meet.google.com/abc-d3fg-hij"), std::nullopt);
  EXPECT_EQ(firstIn("https://meet.google.com/lookup/team-sync"),
            (MeetingLink{MeetingService::googleMeet, "https://meet.google.com/lookup/team-sync"}));
  EXPECT_EQ(firstIn("zoom.us"), std::nullopt);  // a bare host needs its slash
}

TEST(MeetingLinkParserTest, RefusesMatchesRightAfterAtSlashDotOrHyphen) {
  EXPECT_EQ(firstIn("mail bob@zoom.us/j/1"), std::nullopt);
  EXPECT_EQ(firstIn("see wiki/zoom.us/j/1"), std::nullopt);
  EXPECT_EQ(firstIn("evil-zoom.us/j/1"), std::nullopt);
  EXPECT_EQ(firstIn("xhttps://zoom.us/j/1"), std::nullopt);
  EXPECT_EQ(firstIn("notzoom.us/j/1"), std::nullopt);
  // Refused at one position, found at a later one.
  EXPECT_EQ(firstIn("bob@zoom.us/j/1 or zoom.us/j/2"), zoom("https://zoom.us/j/2"));
}

TEST(MeetingLinkParserTest, RefusesUserNamesPasswordsAndPorts) {
  EXPECT_EQ(firstIn("https://acme.webex.com:443/meet/pat"), std::nullopt);
  EXPECT_EQ(firstIn("https://pat@acme.webex.com/meet/pat"), std::nullopt);
  EXPECT_EQ(firstIn("https://pat:secret@zoom.us/j/1"), std::nullopt);
  EXPECT_EQ(MeetingLink::fromURL("https://zoom.us:8443/j/1"), std::nullopt);
  EXPECT_EQ(MeetingLink::fromURL("https:/zoom.us/j/1"), std::nullopt);  // no host
  EXPECT_EQ(MeetingLink::fromURL("ftp://zoom.us/j/1"), std::nullopt);
  EXPECT_EQ(MeetingLink::fromURL("zoom.us/j/1"), std::nullopt);  // no scheme
  EXPECT_EQ(MeetingLink::fromURL("https://zoom.us/j/%zz"), std::nullopt);
  EXPECT_EQ(MeetingLink::fromURL("https://acme.webex.com/acme/j.php?MTID=m1"),
            (MeetingLink{MeetingService::webex, "https://acme.webex.com/acme/j.php?MTID=m1"}));
}

TEST(MeetingLinkParserTest, KeepsApplicationAddressesAsFound) {
  EXPECT_EQ(firstIn("Call facetime-audio://+4712345678"),
            (MeetingLink{MeetingService::faceTime, "facetime-audio://+4712345678"}));
  EXPECT_EQ(firstIn("FaceTime:pat@example.com"),
            (MeetingLink{MeetingService::faceTime, "FaceTime:pat@example.com"}));
  EXPECT_EQ(firstIn("zoommtg://zoom.us/join?confno=123&pwd=x"),
            zoom("zoommtg://zoom.us/join?confno=123&pwd=x"));
  EXPECT_EQ(firstIn("MSTeams:/l/meetup-join/abc"),
            (MeetingLink{MeetingService::microsoftTeams, "MSTeams:/l/meetup-join/abc"}));
  EXPECT_EQ(firstIn("skype:pat?call"), std::nullopt);
}

TEST(MeetingLinkParserTest, ListsLinksInReadingOrderWithoutRepeats) {
  const std::string html =
      "<p>Join: <a href=\"https://teams.microsoft.com/meet/123?p=x\">here</a></p>\n"
      "Backup https://example.com/zoom.us/j/9 and <https://zoom.us/j/77>\n"
      "Again: https://teams.microsoft.com/meet/123?p=x. Or zoom.us/j/77";
  EXPECT_EQ(MeetingLinkParser::links(html),
            (std::vector<MeetingLink>{
                {MeetingService::microsoftTeams, "https://teams.microsoft.com/meet/123?p=x"},
                zoom("https://zoom.us/j/77")}));
  EXPECT_TRUE(MeetingLinkParser::links("").empty());
  EXPECT_TRUE(MeetingLinkParser::links("\xff\xfe https://zoom.us/j/1 \xc3").size() == 1);
}

TEST(MeetingLinkParserTest, TakesUrlFieldThenLocationThenNotes) {
  const std::string notes = "Dial in or use https://zoom.us/j/3";
  EXPECT_EQ(MeetingLinkParser::link("https://zoom.us/j/1", "zoom.us/j/2", notes),
            zoom("https://zoom.us/j/1"));
  // A URL field that is no meeting does not stop the search.
  EXPECT_EQ(MeetingLinkParser::link("https://intranet.example.com/room", "Room 4", notes),
            zoom("https://zoom.us/j/3"));
  EXPECT_EQ(MeetingLinkParser::link(std::nullopt, "https://zoom.us/s/2 and more", notes),
            zoom("https://zoom.us/s/2"));
  EXPECT_EQ(MeetingLinkParser::link(std::nullopt, "https://zoom.us/pricing", notes),
            zoom("https://zoom.us/j/3"));
  EXPECT_EQ(MeetingLinkParser::link(std::nullopt, std::nullopt, std::nullopt), std::nullopt);
}

TEST(MeetingLinkParserTest, ClassifiesHostsAndPaths) {
  using S = MeetingService;
  auto service = MeetingLinkParser::service;
  EXPECT_EQ(service("Zoom.US", "/WC/join/1"), S::zoom);
  EXPECT_EQ(service("a.b.zoomgov.com", "/s/1"), S::zoom);
  EXPECT_EQ(service("zoom.us", "/jj/1"), std::nullopt);
  EXPECT_EQ(service("zoom.us.example.com", "/j/1"), std::nullopt);
  EXPECT_EQ(service("myzoom.us", "/j/1"), std::nullopt);
  EXPECT_EQ(service("x.meet.google.com", "/abc-defg-hij"), std::nullopt);
  EXPECT_EQ(service("teams.microsoft.com", "/meet/1"), S::microsoftTeams);
  EXPECT_EQ(service("teams.live.com", "/l/meetup-join/1"), std::nullopt);
  EXPECT_EQ(service("teams.live.com", "/meet/1"), S::microsoftTeams);
  EXPECT_EQ(service("eu.teams.microsoft.com", "/meet/1"), std::nullopt);
  EXPECT_EQ(service("acme.webex.com", "/webappng/sites/acme/meeting"), S::webex);
  EXPECT_EQ(service("webex.com", "/acme/join/x"), S::webex);
  EXPECT_EQ(service("webex.com", "/pricing"), std::nullopt);
  EXPECT_EQ(service("facetime.apple.com", "/join#v=1"), S::faceTime);
  EXPECT_EQ(service("facetime.apple.com", "/"), std::nullopt);
}

TEST(MeetingLinkParserTest, MatchesLikeAPlainScanEvenWhereCaseFoldingReachesASCII) {
  // The long s and the st ligature fold into ASCII letters, so they match; the match they make
  // swallows the address behind it, as a plain scan would.
  EXPECT_EQ(MeetingLinkParser::matches("a httpſ://zoom.uſ/j/1?u=zoom.us/j/2 m\uFB05eams:x"),
            (std::vector<std::string>{"httpſ://zoom.uſ/j/1?u=zoom.us/j/2", "m\uFB05eams:x"}));
  EXPECT_TRUE(MeetingLinkParser::links("httpſ://zoom.uſ/j/1?u=zoom.us/j/2").empty());
  EXPECT_EQ(MeetingLinkParser::matches("\u212A.zoom.us/j/3 é.zoom.us/j/4 x=Zoom.US/j/5"),
            (std::vector<std::string>{"\u212A.zoom.us/j/3", "Zoom.US/j/5"}));
  EXPECT_EQ(MeetingLinkParser::matches("zoom.us./j/1 a..zoom.us/j/2 -zoom.us/j/3 zoom.us"),
            std::vector<std::string>{});
}

TEST(MeetingServiceTest, RawValuesRoundTrip) {
  for (MeetingService service : allCases<MeetingService>()) {
    EXPECT_EQ(enumFromRaw<MeetingService>(rawValue(service)), service);
  }
  EXPECT_EQ(rawValue(MeetingService::googleMeet), "googleMeet");
  EXPECT_EQ(enumFromRaw<MeetingService>("Zoom"), std::nullopt);
}

}  // namespace
}  // namespace tindra
