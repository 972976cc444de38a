#include "CatalogueTest.h"

namespace CatalogueTests {

const std::vector<CatalogueRow>& Catalogue() {
    static const std::
        vector<CatalogueRow>
            rows =
                {
                    Row<::API::MaintenanceRequest>(Kind::NoPlayer, ::API::MaintenancePost{.playerId = "s11"},
                                                   false, R"({"playerId":"s11"})", R"({})", Hook::None),
                    Row<::API::ResourceGetRequest>(
                        Kind::NoPlayer, Zelvin::Networking::API::NullPost{}, true, R"({})",
                        R"({"Client":{"Version":[{"osType":"s12","isUsed":"s13","isForced":"s14","resourceVersion":"s15"}]}})",
                        Hook::None),
                    Row<::API::TimeGetRequest>(Kind::Session, Zelvin::Networking::API::NullPost{}, true,
                                               R"({})", R"({})", Hook::None),
                    Row<::API::NickNameRequest>(Kind::NoPlayer, ::API::NickNamePost{.playerId = "s16"}, false,
                                                R"({"playerId":"s16"})", R"({"Nickname":[{"value":"s17"}]})",
                                                Hook::None),
                    Row<::API::SettingRequest>(Kind::Session, ::API::SettingPost{.masterId = 18, .value = 19},
                                               false, R"({"masterId":18,"value":19})",
                                               R"({"User":{"playerId":"p20"}})", Hook::None),
                    Row<::API::HomeNoticeRequest>(
                        Kind::Session, Zelvin::Networking::API::NullPost{}, false, R"({})",
                        R"({"User":{"playerId":"p31"},"Badge":[{"presentCount":21,"friendReceivingCount":22}],"Banner":[{"id":23,"title":"s24","typeId":25,"imageUrl":"s26","transition":"s27","startAt":"s28","endAt":"s29","priority":30}]})",
                        Hook::None),
                    Row<::API::IntroductionRequest>(
                        Kind::Session, ::API::IntroductionPost{.masterId = 32, .charaId = 33}, false,
                        R"({"masterId":32,"charaId":33})",
                        R"({"User":{"playerId":"p64"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":34,"synchronizeCount":35,"selectedUserCardIdList":[36],"partnerList":[{"charaId":37,"attributeId":38,"textureId":39,"synchronizePoint":40,"synchronizeCount":41}],"turnList":[{"partnerIndex":42,"cardList":[{"masterId":43,"userCardId":44,"skillId":45,"jewel":{"normalList":[{"rarity":46,"number":47}],"synchronizeList":[{"rarity":48,"number":49}],"skillList":[{"rarity":50,"number":51}]}}],"number":52,"eventPoint":53}]}],"Reward":[{"assetId":54,"referenceId":55}],"Gacha":{"Direction":[{"charaIdList":[56],"maxRarity":57,"directionType":58,"winCharaId":59,"loseCharaId":60,"isRight":61}]},"Battle":{"Skill":[{"list":[{"id":62}]}],"Result":[{"isWin":true,"addEventPoint":63}]}})",
                        Hook::None),
                    Row<::API::ResourceVersionRequest>(Kind::Session, Zelvin::Networking::API::NullPost{},
                                                       false, R"({})",
                                                       R"({"Resource":[{"id":"s65","hash":"s66","name":"s67","version":"s68","uri":"s69"}]})",
                                                       Hook::None),
                    Row<::API::LogRequest>(Kind::Session, ::API::LogRequestPost{.type = "s70"},
                                           false, R"({"type":"s70"})", R"({})", Hook::None),
                    Row<::API::Game::GamePrepare>(
                        Kind::Session,
                        ::
                            API::
                                Game::GamePreparePost{.deckNo = 71, .masterId = 72, .eventId = 73},
                        false, R"({"deckNo":71,"masterId":72,"eventId":73})",
                        R"({"User":{"playerId":"p94"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":74,"synchronizeCount":75,"selectedUserCardIdList":[76],"partnerList":[{"charaId":77,"attributeId":78,"textureId":79,"synchronizePoint":80,"synchronizeCount":81}],"turnList":[{"partnerIndex":82,"cardList":[{"masterId":83,"userCardId":84,"skillId":85,"jewel":{"normalList":[{"rarity":86,"number":87}],"synchronizeList":[{"rarity":88,"number":89}],"skillList":[{"rarity":90,"number":91}]}}],"number":92,"eventPoint":93}]}]})",
                        Hook::QuestAndBattle),
                    Row<::API::Game::GameDailyPrepare>(
                        Kind::Session,
                        ::API::Game::GamePreparePost{.deckNo = 95, .masterId = 96, .eventId = 97}, false,
                        R"({"deckNo":95,"masterId":96,"eventId":97})",
                        R"({"User":{"playerId":"p118"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":98,"synchronizeCount":99,"selectedUserCardIdList":[100],"partnerList":[{"charaId":101,"attributeId":102,"textureId":103,"synchronizePoint":104,"synchronizeCount":105}],"turnList":[{"partnerIndex":106,"cardList":[{"masterId":107,"userCardId":108,"skillId":109,"jewel":{"normalList":[{"rarity":110,"number":111}],"synchronizeList":[{"rarity":112,"number":113}],"skillList":[{"rarity":114,"number":115}]}}],"number":116,"eventPoint":117}]}]})",
                        Hook::QuestAndBattle),
                    Row<::
                            API::
                                Game::GameEventPrepare>(Kind::Session,
                                                        ::API::Game::GamePreparePost{.deckNo = 119, .masterId = 120, .eventId = 121}, false, R"({"deckNo":119,"masterId":120,"eventId":121})", R"({"User":{"playerId":"p142"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":122,"synchronizeCount":123,"selectedUserCardIdList":[124],"partnerList":[{"charaId":125,"attributeId":126,"textureId":127,"synchronizePoint":128,"synchronizeCount":129}],"turnList":[{"partnerIndex":130,"cardList":[{"masterId":131,"userCardId":132,"skillId":133,"jewel":{"normalList":[{"rarity":134,"number":135}],"synchronizeList":[{"rarity":136,"number":137}],"skillList":[{"rarity":138,"number":139}]}}],"number":140,"eventPoint":141}]}]})",
                                                        Hook::QuestAndBattle),
                    Row<::API::Game::GameBirthdayEventPrepare>(
                        Kind::Session,
                        ::API::Game::GamePreparePost{.deckNo = 143, .masterId = 144, .eventId = 145}, false,
                        R"({"deckNo":143,"masterId":144,"eventId":145})",
                        R"({"User":{"playerId":"p166"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":146,"synchronizeCount":147,"selectedUserCardIdList":[148],"partnerList":[{"charaId":149,"attributeId":150,"textureId":151,"synchronizePoint":152,"synchronizeCount":153}],"turnList":[{"partnerIndex":154,"cardList":[{"masterId":155,"userCardId":156,"skillId":157,"jewel":{"normalList":[{"rarity":158,"number":159}],"synchronizeList":[{"rarity":160,"number":161}],"skillList":[{"rarity":162,"number":163}]}}],"number":164,"eventPoint":165}]}]})",
                        Hook::QuestAndBattle),
                    Row<::API::Game::GamePlay>(
                        Kind::
                            Session,
                        ::API::
                            Game::
                                GamePlayPost{.turnNumber = 167, .userCardId = 168, .point = 169, .eventId = 170},
                        false, R"({"turnNumber":167,"userCardId":168,"point":169,"eventId":170})",
                        R"({"User":{"playerId":"p174"},"Reward":[{"assetId":171,"referenceId":172}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":173}]}}})",
                        Hook::
                            QuestAndBattle),
                    Row<::API::Game::GameDailyPlay>(
                        Kind::Session,
                        ::API::
                            Game::
                                GamePlayPost{
                                    .turnNumber = 175,
                                    .userCardId = 176,
                                    .point =
                                        177,
                                    .eventId = 178},
                        false,
                        R"({"turnNumber":175,"userCardId":176,"point":177,"eventId":178})",
                        R"({"User":{"playerId":"p182"},"Reward":[{"assetId":179,"referenceId":180}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":181}]}}})",
                        Hook::QuestAndBattle),
                    Row<::API::Game::GameEventPlay>(
                        Kind::Session,
                        ::API::
                            Game::
                                GamePlayPost{
                                    .turnNumber = 183,
                                    .userCardId = 184,
                                    .point =
                                        185,
                                    .eventId = 186},
                        false,
                        R"({"turnNumber":183,"userCardId":184,"point":185,"eventId":186})",
                        R"({"User":{"playerId":"p190"},"Reward":[{"assetId":187,"referenceId":188}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":189}]}}})",
                        Hook::QuestAndBattle),
                    Row<::API::Game::GameBirthdayEventPlay>(
                        Kind::Session,
                        ::API::
                            Game::
                                GamePlayPost{
                                    .turnNumber = 191,
                                    .userCardId = 192,
                                    .point =
                                        193,
                                    .eventId = 194},
                        false, R"({"turnNumber":191,"userCardId":192,"point":193,"eventId":194})",
                        R"({"User":{"playerId":"p198"},"Reward":[{"assetId":195,"referenceId":196}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":197}]}}})",
                        Hook::QuestAndBattle),
                    Row<::API::QuestProgressRequest>(Kind::Session, ::API::QuestProgressPost{.eventId = 199},
                                                     false, R"({"eventId":199})",
                                                     R"({"User":{"playerId":"p200"}})", Hook::QuestAndBattle),
                    Row<::API::DailyQuestProgressRequest>(
                        Kind::Session, ::API::QuestProgressPost{.eventId = 201}, false, R"({"eventId":201})",
                        R"({"User":{"playerId":"p202"}})", Hook::QuestAndBattle),
                    Row<::API::EventQuestProgressRequest>(
                        Kind::Session, ::API::QuestProgressPost{.eventId = 203}, false, R"({"eventId":203})",
                        R"({"User":{"playerId":"p204"}})", Hook::QuestAndBattle),
                    Row<::API::BirthdayEventQuestProgressRequest>(
                        Kind::Session, ::API::QuestProgressPost{.eventId = 205}, false,
                        R"({"eventId":205})", R"({"User":{"playerId":"p206"}})", Hook::QuestAndBattle),
                    Row<::API::QuestCancelRequest>(Kind::Session, ::API::QuestCancelPost{.eventId = 207},
                                                   false, R"({"eventId":207})",
                                                   R"({"User":{"playerId":"p208"}})", Hook::QuestAndBattle),
                    Row<::API::DailyQuestCancelRequest>(
                        Kind::Session, ::API::QuestCancelPost{.eventId = 209}, false, R"({"eventId":209})",
                        R"({"User":{"playerId":"p210"}})", Hook::QuestAndBattle),
                    Row<::API::EventQuestCancelRequest>(
                        Kind::Session, ::API::QuestCancelPost{.eventId = 211}, false, R"({"eventId":211})",
                        R"({"User":{"playerId":"p212"}})", Hook::QuestAndBattle),
                    Row<::API::BirthdayEventQuestCancelRequest>(
                        Kind::Session, ::API::QuestCancelPost{.eventId = 213}, false, R"({"eventId":213})",
                        R"({"User":{"playerId":"p214"}})", Hook::QuestAndBattle),
                    Row<::API::
                            BattleMainPlay>(Kind::Session,
                                            ::API::BattleMainPlayPost{.masterId = 215,
                                                                      .eventId = 216,
                                                                      .battlePoint = 217,
                                                                      .deckNo = 218,
                                                                      .useSpecialEncountItem = true,
                                                                      .escapedAt = "s219"},
                                            false, R"({"masterId":215,"eventId":216,"battlePoint":217,"deckNo":218,"useSpecialEncountItem":true,"escapedAt":"s219"})",
                                            R"({"User":{"playerId":"p224"},"Reward":[{"assetId":220,"referenceId":221}],"Battle":{"Skill":[{"list":[{"id":222}]}],"Result":[{"isWin":true,"addEventPoint":223}]}})",
                                            Hook::None),
                    Row<::API::
                            BattleEventPlay>(Kind::Session,
                                             ::API::BattleMainPlayPost{.masterId = 225,
                                                                       .eventId = 226,
                                                                       .battlePoint = 227,
                                                                       .deckNo = 228,
                                                                       .useSpecialEncountItem = true,
                                                                       .escapedAt = "s229"},
                                             false, R"({"masterId":225,"eventId":226,"battlePoint":227,"deckNo":228,"useSpecialEncountItem":true,"escapedAt":"s229"})",
                                             R"({"User":{"playerId":"p234"},"Reward":[{"assetId":230,"referenceId":231}],"Battle":{"Skill":[{"list":[{"id":232}]}],"Result":[{"isWin":true,"addEventPoint":233}]}})",
                                             Hook::Battle),
                    Row<::API::BattleMainProgress>(Kind::Session, Zelvin::Networking::API::NullPost{},
                                                   false, R"({})",
                                                   R"({"User":{"playerId":"p235"}})", Hook::None),
                    Row<::API::BattleEventProgress>(
                        Kind::Session,
                        ::API::BattleEventProgressPost{.eventId = 236}, false, R"({"eventId":236})",
                        R"({"User":{"playerId":"p237"}})", Hook::Battle),
                    Row<::API::BattleEventCancel>(Kind::Session, ::API::BattleEventCancelPost{.eventId = 238},
                                                  false, R"({"eventId":238})",
                                                  R"({"User":{"playerId":"p239"}})", Hook::Battle),
                    Row<::API::CardByeRequest>(
                        Kind::Session,
                        ::API::CardByePost{.userCardIdList = {240, 241}}, false,
                        R"({"userCardIdList":[240,241]})", R"({"User":{"playerId":"p242"}})", Hook::None),
                    Row<::API::CardLevelUpRequest>(
                        Kind::Session,
                        ::API::CardLevelUpPost{.userCardId = 243, .point = 244}, false,
                        R"({"userCardId":243,"point":244})", R"({"User":{"playerId":"p245"}})", Hook::None),
                    Row<::API::CardLockReqest>(Kind::Session, ::API::CardLockPost{.userCardId = 246},
                                               false, R"({"userCardId":246})",
                                               R"({"User":{"playerId":"p247"}})", Hook::None),
                    Row<::API::CardTalentByCardRequest>(
                        Kind::Session,
                        ::API::CardTalentPost{.userCardId = 248,
                                              .spendUserCardIdList =
                                                  {249, 250},
                                              .count = 251},
                        false, R"({"userCardId":248,"spendUserCardIdList":[249,250],"count":251})",
                        R"({"User":{"playerId":"p252"}})", Hook::None),
                    Row<::API::CardTalentByItemRequest>(
                        Kind::Session,
                        ::API::CardTalentPost{.userCardId = 253,
                                              .spendUserCardIdList =
                                                  {254, 255},
                                              .count = 256},
                        false, R"({"userCardId":253,"spendUserCardIdList":[254,255],"count":256})",
                        R"({"User":{"playerId":"p257"}})", Hook::None),
                    Row<::API::PotentialRequest>(
                        Kind::Session,
                        ::API::
                            PotentialPost{
                                .userCardId =
                                    258,
                                .depth =
                                    259,
                                .position = 260,
                                .useDiamond =
                                    true},
                        false, R"({"userCardId":258,"depth":259,"position":260,"useDiamond":true})",
                        R"({"User":{"playerId":"p261"}})", Hook::None),
                    Row<::
                            API::EditDeckRequest>(Kind::Session,
                                                  ::API::EditDeckPost{.masterId = 262,
                                                                      .name = "s263",
                                                                      .deckNo = 264,
                                                                      .userCardIdList = {265, 266}},
                                                  false,
                                                  R"({"masterId":262,"name":"s263","deckNo":264,"userCardIdList":[265,266]})",
                                                  R"({"User":{"playerId":"p267"}})", Hook::None),
                    Row<::API::EditDeckNameRequest>(
                        Kind::Session,
                        ::API::EditDeckNamePost{.masterId = 268, .name = "s269", .deckNo = 270}, false,
                        R"({"masterId":268,"name":"s269","deckNo":270})", R"({"User":{"playerId":"p271"}})",
                        Hook::None),
                    Row<::API::DeckLabelRequest>(
                        Kind::Session,
                        ::API::LabelPost{.masterId = 272, .deckNo = 273, .attribute = 274}, false,
                        R"({"masterId":272,"deckNo":273,"attribute":274})", R"({"User":{"playerId":"p275"}})",
                        Hook::None),
                    Row<::API::PotentialDataRequest>(
                        Kind::Session,
                        ::API::PotentialDataPost{.userCardIdList = {276, 277}}, false,
                        R"({"userCardIdList":[276,277]})",
                        R"({"User":{"playerId":"p280"},"Potential":{"Card":[{"userCardId":278,"pieceList":[{"id":279}]}]}})",
                        Hook::None),
                    Row<::API::Gacha::GachaDraw>(
                        Kind::Session,
                        ::API::
                            Gacha::GachaDrawPost{.gachaId = 281, .gachaDetailId = 282, .consumeAssetId = 283},
                        false,
                        R"({"gachaId":281,"gachaDetailId":282,"consumeAssetId":283})",
                        R"({"User":{"playerId":"p292"},"Gacha":{"Direction":[{"charaIdList":[284],"maxRarity":285,"directionType":286,"winCharaId":287,"loseCharaId":288,"isRight":289}]},"Reward":[{"assetId":290,"referenceId":291}]})",
                        Hook::None),
                    Row<::API::Gacha::GetInformation>(
                        Kind::Session,
                        Zelvin::Networking::API::NullPost{}, false, R"({})",
                        R"({"User":{"playerId":"p305"},"Information":[{"id":293,"title":"s294","typeId":295,"referenceId":296,"isImportant":297,"thumbnail":"s298","content":"s299","osType":300,"priority":301,"displayAt":"s302","startAt":"s303","endAt":"s304"}]})",
                        Hook::None),
                    Row<::API::ShopBuy>(
                        Kind::Session, ::API::ShopBuyPost{.shopId = 306, .referenceId = 307, .number = 308},
                        false, R"({"shopId":306,"referenceId":307,"number":308})",
                        R"({"User":{"playerId":"p309"}})", Hook::None),
                    Row<::API::TicketExchange>(
                        Kind::Session,
                        ::API::TicketExchangePost{.ticketId = 310, .detailId = 311, .number = 312}, false,
                        R"({"ticketId":310,"detailId":311,"number":312})", R"({"User":{"playerId":"p313"}})",
                        Hook::None),
                    Row<::API::RecoveryItemRequest>(
                        Kind::Session,
                        ::API::RecoveryItemPost{.itemId = 314, .number = 315, .isEvent = 316}, false,
                        R"({"itemId":314,"number":315,"isEvent":316})",
                        R"({"User":{"playerId":"p317","stamina":318}})", Hook::None),
                    Row<::API::UserPresentRequest>(
                        Kind::Session,
                        ::API::PresentPost{.kindIdList = {319, 320}, .orderBy = "s321"}, false,
                        R"({"kindIdList":[319,320],"orderBy":"s321"})", R"({"User":{"playerId":"p322"}})",
                        Hook::None),
                    Row<::API::PresentReceiveRequesst>(
                        Kind::Session, ::API::PresentReceivePost{.userPresentIdList = {323, 324}}, false,
                        R"({"userPresentIdList":[323,324]})",
                        R"({"User":{"playerId":"p327"},"Reward":[{"id":325,"assetId":326}]})", Hook::None),
                    Row<::API::FriendRequest>(
                        Kind::Session,
                        ::API::FriendPost{}, false, R"({})",
                        R"({"User":{"playerId":"p330"},"Friend":[{"playerId":"p328","trophyId1":329}]})",
                        Hook::None),
                    Row<::API::FriendSearchRequest>(
                        Kind::Session,
                        ::API::FriendSearchPost{.type = "s331", .value = "s332"}, false,
                        R"({"type":"s331","value":"s332"})",
                        R"({"User":{"playerId":"p335"},"Friend":[{"playerId":"p333","trophyId1":334}]})",
                        Hook::None),
                    Row<::API::FriendRequestRequest>(
                        Kind::Session,
                        ::API::FriendRequestPost{.targetPlayerIdList = {"s336", "s337"}}, false,
                        R"({"targetPlayerIdList":["s336","s337"]})",
                        R"({"User":{"playerId":"p340"},"Friend":[{"playerId":"p338","trophyId1":339}]})",
                        Hook::None),
                    Row<::API::FriendRequestCancelRequest>(
                        Kind::Session, ::API::FriendRequestPost{.targetPlayerIdList = {"s341", "s342"}},
                        false, R"({"targetPlayerIdList":["s341","s342"]})",
                        R"({"User":{"playerId":"p345"},"Friend":[{"playerId":"p343","trophyId1":344}]})",
                        Hook::None),
                    Row<::API::FriendRequestRejectRequest>(
                        Kind::Session, ::API::FriendRequestPost{.targetPlayerIdList = {"s346", "s347"}},
                        false, R"({"targetPlayerIdList":["s346","s347"]})",
                        R"({"User":{"playerId":"p350"},"Friend":[{"playerId":"p348","trophyId1":349}]})",
                        Hook::None),
                    Row<::API::FriendAcceptRequest>(
                        Kind::Session,
                        ::API::FriendRequestPost{.targetPlayerIdList = {"s351", "s352"}}, false,
                        R"({"targetPlayerIdList":["s351","s352"]})",
                        R"({"User":{"playerId":"p355"},"Friend":[{"playerId":"p353","trophyId1":354}]})",
                        Hook::None),
                    Row<::API::FriendReleaseRequest>(
                        Kind::Session,
                        ::API::FriendRequestPost{.targetPlayerIdList = {"s356", "s357"}}, false,
                        R"({"targetPlayerIdList":["s356","s357"]})",
                        R"({"User":{"playerId":"p360"},"Friend":[{"playerId":"p358","trophyId1":359}]})",
                        Hook::None),
                    Row<::API::FrienGiftRequest>(
                        Kind::Session,
                        ::API::
                            FriendGiftPost{.targetPlayerIdList = {"s361", "s362"}, .giftIdList = {363, 364}},
                        false, R"({"targetPlayerIdList":["s361","s362"],"giftIdList":[363,364]})",
                        R"({"User":{"playerId":"p367"},"Friend":[{"playerId":"p365","trophyId1":366}]})",
                        Hook::None),
                    Row<::API::FriendHistoryRequest>(
                        Kind::Session,
                        ::API::FriendHistoryPost{.friendActivityId = 368}, false,
                        R"({"friendActivityId":368})",
                        R"({"User":{"playerId":"p371"},"Friend":[{"playerId":"p369","trophyId1":370}]})",
                        Hook::None),
                    Row<::API::ProfileView>(
                        Kind::Session,
                        ::API::ProfileViewPost{.playerId = "s372"}, false, R"({"playerId":"s372"})",
                        R"({"User":{"playerId":"p375"},"Friend":[{"playerId":"p373","trophyId1":374}]})",
                        Hook::None),
                    Row<::
                            API::ProfileEdit>(Kind::Session,
                                              ::API::ProfileEditPost{.firstName = "s376",
                                                                     .lastName = "s377",
                                                                     .nickName = "s378",
                                                                     .introduction = "s379"},
                                              false,
                                              R"({"firstName":"s376","lastName":"s377","nickName":"s378","introduction":"s379"})",
                                              R"({"User":{"playerId":"p380"}})", Hook::None),
                    Row<::API::ProfileTrophy>(
                        Kind::Session,
                        ::API::ProfileTrophyPost{.no = 381, .masterId = 382}, false,
                        R"({"no":381,"masterId":382})", R"({"User":{"playerId":"p383"}})", Hook::None),
                    Row<::API::PatrolViewRequest>(
                        Kind::Session,
                        ::API::PatrolPost{.typeId = 384, .stageId = 385, .consumeNumber = 386}, false,
                        R"({"typeId":384,"stageId":385,"consumeNumber":386})",
                        R"({"User":{"playerId":"p389"},"Reward":[{"assetId":387,"referenceId":388}]})",
                        Hook::None),
                    Row<::API::PatrolStartRequest>(
                        Kind::Session,
                        ::API::PatrolPost{.typeId = 390, .stageId = 391, .consumeNumber = 392}, false,
                        R"({"typeId":390,"stageId":391,"consumeNumber":392})",
                        R"({"User":{"playerId":"p395"},"Reward":[{"assetId":393,"referenceId":394}]})",
                        Hook::None),
                    Row<::API::PatrolEndRequest>(
                        Kind::Session,
                        ::API::PatrolPost{.typeId = 396, .stageId = 397, .consumeNumber = 398}, false,
                        R"({"typeId":396,"stageId":397,"consumeNumber":398})",
                        R"({"User":{"playerId":"p401"},"Reward":[{"assetId":399,"referenceId":400}]})",
                        Hook::None),
                    Row<::API::ReportSubmitRequest>(
                        Kind::Session,
                        ::API::ReportPost{.typeId = 402, .frameId = 403}, false,
                        R"({"typeId":402,"frameId":403})",
                        R"({"User":{"playerId":"p406"},"Reward":[{"assetId":404,"referenceId":405}]})",
                        Hook::None),
                    Row<::API::ReportDestoryRequest>(
                        Kind::Session,
                        ::API::ReportPost{.typeId = 407, .frameId = 408}, false,
                        R"({"typeId":407,"frameId":408})",
                        R"({"User":{"playerId":"p411"},"Reward":[{"assetId":409,"referenceId":410}]})",
                        Hook::None),
                    Row<::API::Event::EventStoryLoginRequest>(
                        Kind::Session, ::API::Event::EventStoryLoginPost{.eventId = 412}, false, R"({"eventId":412})", R"({"User":{"playerId":"p434"},"Ranking":{"EventPoint":[{"id":413,"score":414,"rank":415,"user":{"userId":416,"playerId":"s417","total":418,"nickName":"s419","firstName":"s420","lastName":"s421","introduction":"s422","trophyId1":423,"trophyId2":424,"levelId":425,"cardId":426,"cardTalent":427,"loginAt":"s428","createdAt":"s429","updatedAt":"s430","deletedAt":"s431"}}]},"Reward":[{"assetId":432,"referenceId":433}]})",
                        Hook::QuestAndBattle),
                    Row<::API::Event::EventStoryOpenStoryRequest>(
                        Kind::Session, ::API::Event::EventStoryOpenStoryPost{.eventId = 435, .storyId = 436},
                        false, R"({"eventId":435,"storyId":436})", R"({"User":{"playerId":"p437"}})",
                        Hook::QuestAndBattle),
                    Row<::API::Event::EventStoryRankingRequest>(
                        Kind::Session,
                        ::API::
                            Event::EventStoryRankingPost{.eventId = 438,
                                                         .type = "s439",
                                                         .page = 440,
                                                         .myRank = true},
                        false, R"({"eventId":438,"type":"s439","page":440,"myRank":true})",
                        R"({"User":{"playerId":"p460"},"Ranking":{"EventPoint":[{"id":441,"score":442,"rank":443,"user":{"userId":444,"playerId":"s445","total":446,"nickName":"s447","firstName":"s448","lastName":"s449","introduction":"s450","trophyId1":451,"trophyId2":452,"levelId":453,"cardId":454,"cardTalent":455,"loginAt":"s456","createdAt":"s457","updatedAt":"s458","deletedAt":"s459"}}]}})",
                        Hook::None),
                    Row<::API::ChallengeProgress>(Kind::Session, Zelvin::Networking::API::NullPost{}, false,
                                                  R"({})", R"({"User":{"playerId":"p461"}})", Hook::None),
                    Row<::API::ChallengeReceive>(
                        Kind::Session,
                        ::API::ChallengeReceivePost{.masterId = 462, .challengeSettingIdList = {463, 464}},
                        false, R"({"masterId":462,"challengeSettingIdList":[463,464]})",
                        R"({"User":{"playerId":"p467"},"Reward":[{"assetId":465,"referenceId":466}]})",
                        Hook::None),
                    Row<::API::ChallengeAchive>(
                        Kind::Direct,
                        ::API::ChallengeAchievePost{.challengeContentId = 468, .condition = "s469"}, false,
                        R"({"challengeContentId":468,"condition":"s469"})", R"({"User":{"playerId":"p470"}})",
                        Hook::None),
                    Row<::API::Memory::MemoryView>(Kind::Session, Zelvin::Networking::API::NullPost{}, false,
                                                   R"({})", R"({"User":{"playerId":"p471"}})", Hook::None),
                    Row<::API::Memory::EventProgress>(
                        Kind::Session, ::API::Memory::EventProgressPost{.eventId = 472}, false,
                        R"({"eventId":472})", R"({"User":{"playerId":"p473"}})", Hook::None),
                    Row<::API::Memory::CardView>(Kind::Session, ::API::Memory::CardPost{.charaId = 474},
                                                 false, R"({"charaId":474})",
                                                 R"({"User":{"playerId":"p475"}})", Hook::None),
                    Row<::API::Memory::ComicView>(Kind::Session, ::API::Memory::VoicePost{.masterId = 476},
                                                  false, R"({"masterId":476})",
                                                  R"({"User":{"playerId":"p477"}})", Hook::None),
                    Row<::API::Memory::MovieView>(Kind::Session, ::API::Memory::VoicePost{.masterId = 478},
                                                  false, R"({"masterId":478})",
                                                  R"({"User":{"playerId":"p479"}})", Hook::None),
                    Row<::API::Memory::VoiceView>(Kind::Session, ::API::Memory::VoicePost{.masterId = 480},
                                                  false, R"({"masterId":480})",
                                                  R"({"User":{"playerId":"p481"}})", Hook::None),
                    Row<::API::Memory::StoryView>(
                        Kind::Session, ::API::Memory::StoryPost{.masterId = 482, .storyTypeId = 483}, false,
                        R"({"masterId":482,"storyTypeId":483})", R"({"User":{"playerId":"p484"}})",
                        Hook::None),
                    Row<::API::StoryRead>(Kind::Session, ::API::StoryReadPost{.storyId = 485}, false,
                                          R"({"storyId":485})", R"({"User":{"playerId":"p486"}})",
                                          Hook::None),
                    Row<::API::CharaNominateRequest>(Kind::Session, ::API::CharaNominatePost{.charaId = 487},
                                                     false, R"({"charaId":487})",
                                                     R"({"User":{"playerId":"p488"}})", Hook::None),
                    Row<::API::LoveStoryRead>(
                        Kind::Session, ::API::LoveStoryReadPost{.storyId = 489, .charaId = 490}, false,
                        R"({"storyId":489,"charaId":490})", R"({"User":{"playerId":"p491"}})", Hook::None),
                    Row<::API::CharaStoryRequest>(
                        Kind::Session, ::API::CharaStoryPost{.storyId = 492, .charaId = 493}, false,
                        R"({"storyId":492,"charaId":493})", R"({"User":{"playerId":"p494"}})", Hook::None),
                    Row<::API::CharaRequest>(Kind::Session, Zelvin::Networking::API::NullPost{}, false,
                                             R"({})", R"({})", Hook::None),
                    Row<::API::CharaQuestRequest>(Kind::Session, ::API::CharaQuestPost{.charaId = 495}, false,
                                                  R"({"charaId":495})", R"({"User":{"playerId":"p496"}})",
                                                  Hook::None),
                };
    return rows;
}

TEST_P(CatalogueTest, EveryEndpointRoundTripsThroughTheDevServer) {
    for (const auto& row : Catalogue())
        row.run(*this, row);
}

INSTANTIATE_TEST_SUITE_P(Encryption, CatalogueTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });

TEST(CatalogueKindsTest, TheDevServerAnswersEveryEndpointWithTheKindTheClientCreates) {
    std::map<std::string, std::string> expected = {
        {"user/entry", "Register"}, {"user/authorize", "Authorize"}, {"user/login", "Login"}};
    for (const auto& row : Catalogue())
        expected[row.endpoint] = row.kind == Kind::NoPlayer ? "NoPlayer" : "Session";
    std::map<std::string, std::string> served;
    for (const auto& [name, kind] : Tools::GameApi::EndpointKinds()) {
        EXPECT_TRUE(served.emplace(name, kind).second) << name << " registered twice";
    }
    EXPECT_EQ(served, expected);
    EXPECT_EQ(served.size(), 85u);
    // Two classes name "story/love/read".
    EXPECT_EQ(Catalogue().size() + 3, 86u);
}

}  // namespace CatalogueTests

namespace {

using namespace CatalogueTests;

// Answers that lack a member: the lists the records create empty come back empty, every other
// list or nested record comes back none.
TEST(CatalogueRecordsTest, MissingListsAreEmptyOrNoneAsTheRecordsDeclare) {
    auto read = [](const char* text, auto& record) { Engine::Json::parse(text).get_to(record); };

    API::Game::GamePrepareResponse prepare;
    read(R"({"Game":[{"isResumed":true}]})", prepare);
    ASSERT_EQ(prepare.Game.size(), 1u);
    EXPECT_TRUE(prepare.Game[0].turnList.empty());
    EXPECT_TRUE(prepare.Game[0].partnerList.empty());
    EXPECT_FALSE(prepare.User);
    EXPECT_FALSE(prepare.Notice);

    API::HomeNoticeResponse home;
    read("{}", home);
    EXPECT_TRUE(home.Banner.empty());
    EXPECT_FALSE(home.Badge);

    API::Gacha::GachaDrawResponse draw;
    read(R"({"Gacha":{"Direction":[{}]}})", draw);
    EXPECT_TRUE(draw.Reward.empty());
    ASSERT_TRUE(draw.Gacha);
    EXPECT_TRUE(draw.Gacha->Direction.at(0).charaIdList.empty());

    API::BattleMainPlayResponse battle;
    read("{}", battle);
    EXPECT_FALSE(battle.Reward);
    EXPECT_FALSE(battle.Battle);

    API::ChallengeReceiveResponse challenge;
    read("{}", challenge);
    EXPECT_TRUE(challenge.Reward.empty());

    API::Event::EventStoryRankingResponse ranking;
    read(R"({"Ranking":{}})", ranking);
    ASSERT_TRUE(ranking.Ranking);
    EXPECT_TRUE(ranking.Ranking->EventPoint.empty());

    API::Game::GamePlayResponse play;
    read(R"({"Game":{"Event":{}}})", play);
    ASSERT_TRUE(play.Game && play.Game->Event);
    EXPECT_TRUE(play.Game->Event->Result.empty());

    API::Game::CardList card;
    read("{}", card);
    EXPECT_FALSE(card.jewel);
    API::Game::JewelSet jewels;
    read("{}", jewels);
    EXPECT_TRUE(jewels.normalList.empty() && jewels.synchronizeList.empty() && jewels.skillList.empty());

    API::IntroductionResponse intro;
    read("{}", intro);
    EXPECT_TRUE(intro.Game.empty());
    EXPECT_TRUE(intro.Reward.empty());
    EXPECT_FALSE(intro.Gacha);
    API::Gacha::GachaInfoResponse info;
    read("{}", info);
    EXPECT_TRUE(info.Information.empty());
    API::FriendResponse friends;
    read("{}", friends);
    EXPECT_FALSE(friends.Friend);
}

// A post member the sender leaves unset goes out with its default value.
TEST(CatalogueRecordsTest, UnsetPostMembersGoOutWithTheirDefaults) {
    API::ProfileEditPost edit;
    edit.nickName = "新しい名前";
    EXPECT_EQ(Engine::Json(edit).dump(),
              R"({"firstName":"","lastName":"","nickName":"新しい名前","introduction":""})");
    API::CardTalentPost talent;
    talent.userCardId = 5;
    talent.count = 2;
    EXPECT_EQ(Engine::Json(talent).dump(), R"({"userCardId":5,"spendUserCardIdList":[],"count":2})");
    API::PatrolPost patrol;
    patrol.typeId = 1;
    EXPECT_EQ(Engine::Json(patrol).dump(), R"({"typeId":1,"stageId":0,"consumeNumber":0})");
}

}  // namespace
