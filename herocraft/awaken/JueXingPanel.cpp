/*
 * Shows one hero template's awakening and sends its start, awaken and abandon requests. Create
 * stores the template and the copy's index and runs Show, which Start also registers for the
 * awakening response, so one function does both the first drawing and the redraws. Show leaves the
 * config rows it found in staticJueXingVo and staticTaskVo, and BtnClick works from them. A click
 * changes no awakening state here: it sends a packet, and the buttons change when a response
 * brings Show round again.
 */
#include "herocraft/awaken/JueXingPanel.h"

#include <algorithm>
#include <string>

#include "core/Opcodes.h"
#include "core/Tools.h"
#include "core/DataPool.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/awaken/JueXingPacket.h"
#include "herocraft/awaken/JueXingResultPanel.h"
#include "herocraft/awaken/JueXingUi.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/JumpTool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"

void JueXingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtSkillDesc", txtSkillDesc);
    v.Field("txtSkillType", txtSkillType);
    v.Field("txtTaskDesc", txtTaskDesc);
    v.Field("txtSkillName", txtSkillName);
    v.Field("groupSkin", groupSkin);
    v.Field("txtName", txtName);
    v.Field("btnJueXing", btnJueXing);
    v.Field("btnStart", btnStart);
    v.Field("btnGo", btnGo);
    v.Field("btnFangQi", btnFangQi);
    v.Field("txtProgress", txtProgress);
    v.Field("imgProgress", imgProgress);
    v.Field("bgTexture", bgTexture);
    v.Field("renwuzhong", renwuzhong);
}

void JueXingPanel::Start() {
    BasePanel::Start();
    // The four buttons share one handler, which tells them apart by object; a button that is not
    // set is skipped.
    for (auto* b : {&btnJueXing, &btnStart, &btnGo, &btnFangQi})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &JueXingPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_JUEXING, RefCallback(this, &JueXingPanel::Show));
}

void JueXingPanel::OnRecord(const JueXingArgs& record) {
    Create(record.templateId, record.heroIndex);
}

void JueXingPanel::Create(int32_t id, int32_t heroIndex) {
    templateId = id;
    index = heroIndex;
    Show(EventParam());
}

// The event's content is ignored. Everything is read again from the current model and tables, so
// Create can pass an empty event.
void JueXingPanel::Show(const EventParam&) {
    const JueXingModel* m = JueXingModel::Current();
    UIManager* ui = UIManager::instance;
    if (!m) return;
    // The result opens only while no result panel exists, so a further response for a template
    // already awakened does not stack a second one. Drawing of this panel goes on either way.
    if (m->IsJueXing(templateId) && ui && !ui->GetPanelById(PANEL_ID::JueXingResultPanel)) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::JueXingResultPanel);
        if (auto* p = go ? go->GetComponent<JueXingResultPanel>() : nullptr) p->Create(templateId, index);
    }
    const StaticDataPool* t = StaticDataPool::instance;
    staticJueXingVo = t && t->staticJueXingPool ? t->staticJueXingPool->GetStaticDataVo(templateId) : nullptr;
    // A row found here also proves that t is not null, which the skin lookup below relies on.
    if (!staticJueXingVo) return;
    if (const StaticSkillVo* skill = ShenQiTables::Skill(staticJueXingVo->skillId)) {
        ScreenKit::Text(txtSkillDesc, ShenQiTables::SkillDesc(staticJueXingVo->skillId, 1));
        ScreenKit::Text(txtSkillName, skill->skillName);
    }
    if (const std::string type = JueXingUi::SkillTypeLabel(staticJueXingVo->skillType); !type.empty())
        ScreenKit::Text(txtSkillType, type);
    const StaticPiFuVo* skin = t->staticPiFuPool ? t->staticPiFuPool->GetStaticDataVo(staticJueXingVo->skinId, staticJueXingVo->heroId) : nullptr;
    // An existing heroView skips this whole block, so redraws do not build a second figure, and
    // the name and background set in here stay from the first drawing. If the figure could not be
    // made, heroView stays empty and the next Show tries again.
    if (skin && !heroView && groupSkin) {
        plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", groupSkin.Get(), {0, 0, 0}, {1, 1, 1});
        if (SpineHeroView* v = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            v->Create(skin->templateId, -1, -1);
            const plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
            // The value follows the panel's own depth: a panel at depth 20 gives 21, and one
            // without a UIPanel gives 1.
            v->ChangeRanderQ((own ? own->depth() : 0) + 1);
            heroView = plat::Ref<SpineHeroView>(v);
        }
        if (const StaticHeroVo* hero = ShenQiTables::Hero(skin->templateId)) {
            ScreenKit::Text(txtName, hero->heroName);
            if (plat::UITexture* bg = bgTexture.Get()) {
                const AssetPtr a = ResourceManager::GetBigPic(HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(skin->templateId, hero->zhongzu)));
                if (a) bg->SetTexture(a->name);
            }
        }
    }
    staticTaskVo = ShenQiTables::Task(staticJueXingVo->taskId);
    // Without a task row the buttons and the progress keep the state they had.
    if (!staticTaskVo) return;
    ScreenKit::Text(txtTaskDesc, staticTaskVo->desc);
    // All five are hidden first, so each branch below has only to show its own and nothing stays
    // from the earlier state.
    for (auto* b : {&btnGo, &btnFangQi, &btnStart, &btnJueXing, &renwuzhong}) ScreenKit::Show(*b, false);
    const int32_t target = staticTaskVo->target;
    float fill = 0;
    // An id of -1 means no task is running. With this template's task at 3 of 5 the text is 3/5,
    // the bar 0.6, and go, abandon and the running mark show; at 5 of 5 only the awaken button
    // does. When no task or another hero's is running, the start button shows with an empty bar.
    if (m->id != -1 && m->id == templateId) {
        ScreenKit::Text(txtProgress, std::to_string(m->task.num) + "/" + std::to_string(target));
        // The clamp holds the bar at full when the count passes the target, while the text still
        // shows the real count, such as 7/5. A target of zero or less counts as full, which also
        // avoids dividing by zero.
        fill = target > 0 ? std::clamp(float(m->task.num) / float(target), 0.0f, 1.0f) : 1.0f;
        const bool done = m->task.num >= target;
        ScreenKit::Show(btnGo, !done);
        ScreenKit::Show(btnFangQi, !done);
        ScreenKit::Show(renwuzhong, !done);
        ScreenKit::Show(btnJueXing, done);
    } else {
        ScreenKit::Text(txtProgress, "0/" + std::to_string(target));
        ScreenKit::Show(btnStart, true);
    }
    if (plat::UISprite* bar = imgProgress.Get()) {
        bar->SetType(plat::SpriteType::Filled);
        bar->SetFillAmount(fill);
    }
}

void JueXingPanel::BtnClick(plat::GameObject* btn) {
    const JueXingModel* m = JueXingModel::Current();
    // Until Show has found a config row, clicks do nothing.
    if (!btn || !m || !staticJueXingVo) return;
    const std::string name = staticJueXingVo->name;
    // The confirm callbacks below capture this copy by value, so they do not read the panel when
    // they run later.
    const int32_t id = templateId;
    if (btn == btnGo.Get()) {
        if (staticTaskVo) JumpTool::Jump(staticTaskVo->type);
        // The panel closes after the jump, and also when there was no task row to jump by.
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::JueXingPanel);
    } else if (btn == btnStart.Get()) {
        // One task runs at a time. Any running id refuses the start, this template's own included,
        // and the tip names the running hero.
        if (m->id != -1) {
            const StaticHeroVo* running = ShenQiTables::Hero(m->id);
            return ScreenKit::Tip((running ? running->heroName : std::string()) + "的觉醒任务正在进行，无法开始新的觉醒任务");
        }
        const DataPool* p = DataPool::instance;
        const std::shared_ptr<HeroVo> copy = p && p->heroModel ? p->heroModel->GetHero(index) : nullptr;
        // The rank is that of the copy at index, the one this panel was opened for: 2 is refused,
        // 3 passes. A copy no longer in the model gets the same tip.
        if (!copy || copy->pinjie < 3) return ScreenKit::Tip("伙伴3阶时开启觉醒");
        JueXingPacket pkt(JueXingPacket::OPERATE_START, id);
        ScreenKit::Send(pkt);
    } else if (btn == btnJueXing.Get()) {
        ScreenKit::Confirm("确定觉醒伙伴" + name + "吗？", plat::ObjRef(this), [id] {
            JueXingPacket pkt(JueXingPacket::OPERATE_JUEXING, id);
            ScreenKit::Send(pkt);
        });
    } else if (btn == btnFangQi.Get()) {
        ScreenKit::Confirm("确定放弃" + name + "的觉醒任务吗？", plat::ObjRef(this), [id] {
            JueXingPacket pkt(JueXingPacket::OPERATE_FANGQI, id);
            ScreenKit::Send(pkt);
        });
    }
}
