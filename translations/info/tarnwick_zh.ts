<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>关于本应用</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>构建: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>开发者与联系方式:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>一般信息</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>本应用仅可与 Vandrel 测量宏程序和测量组件以及正确安装的 Vandrel 硬件和软件产品配合使用。</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>如需联系我们，请使用联系菜单或此&lt;a href=&quot;https://www.example.com&quot;&gt;链接&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>兼容性</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>本应用仅与以下用于铣床的 Vandrel 测量宏程序包兼容: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>版本说明</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>电话: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>传真: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>代表 / 总经理:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>注册法院</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Beispielstadt 地方法院，HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>增值税号</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>依据增值税法第 27a 条的增值税识别号: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>未检测到相机</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>正在加载相机...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>服务请求</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>一般问题</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>本应用</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>缺少输入: 请从列表中选择一个请求</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>缺少输入: 请在字段中输入您的名字</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>缺少输入: 请在字段中输入您的姓氏</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>缺少输入: 请在字段中输入您的电子邮件地址</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>电子邮件地址无效: 请在字段中输入正确的地址</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>没有邮件程序能够打开该邮件。请发送至 %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>您的请求*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>请选择...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>名字*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>姓氏*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>公司: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>国家: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>城市: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>电子邮件*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>您的留言: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>仅打开和使用本应用不会收集任何个人数据。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>第 3 步</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>第 4 步</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>第 5 步</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Vandrel tarnwick 应用快速引导您正确使用 Vandrel 测量产品和宏程序，让您成为测量专家。</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>使用本应用的第一步是为宏程序选择目标数控系统。您也可以在设置菜单中选择默认数控系统。</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>最后一步是输入每个宏程序参数的值，最后将宏程序调用语句输入到您的数控系统中。</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Raylance 产品</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>第二步是选择要测量的刀具。您可以从预定义列表中选择。</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>第三步是选择要执行的测量类型: 初始测量、磨损测量或断刀检测。</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>测头产品</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>第二步是选择要执行的任务。您可以从测量任务列表以及校准和辅助功能列表中选择。</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>第三步是选择要执行的测量类型: 工件零点或生产过程中的测量。</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>对刀仪产品</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>第二步是选择所用对刀仪的类型: Ostrel/Ferrin 系列或 Halvik/Dunmore 系列。</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>第三步是选择要测量的刀具。您可以从预定义列表中选择。</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>第四步是选择要执行的测量类型: 初始测量、磨损测量或断刀检测。</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>如对本应用的使用或 Vandrel 产品有其他疑问，请通过联系菜单与我们取得联系。</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>仅打开和使用本应用不会收集任何个人数据。Vandrel 只收集您自己提供的个人数据，例如在联系表单或其他询问中提供的数据。Vandrel 仅在您的请求所需或您同意的范围内使用或转交这些数据。应您的要求，Vandrel 会以书面形式告知您其保存了您的哪些个人数据。</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>您通过联系表单发送给我们的内容会与您提供的联系方式一起保存。我们保存这些内容，以便处理您的请求以及可能的后续问题。未经您的同意，这些数据不会转交他人。</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Vandrel 关于机床、系统和组件的一般销售和交货条款请见&lt;a href=&quot;terms&quot;&gt;此处&lt;/a&gt;。</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. 保留所有权利。</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>本应用是一款免费辅助工具，面向所有在机床上使用 Vandrel 测量产品并希望快速、安全地对其编程的用户。它根据您的输入，以所选数控系统的语法编写 Vandrel 测量循环的 NC 调用。安装并使用本应用或测量循环的人即表示接受此处所述的保证和责任排除条款。</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>本应用的数据和文本经过精心编写。尽管如此，Vandrel 不对其时效性、正确性或完整性负责，也不对因错误或不完整的信息造成的任何损失负责。Vandrel 保留为改进产品而随时更改产品的权利。本应用的新版本通过您设备的应用商店提供。我们随时欢迎您提出改进建议。</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>首次使用本应用之前，用户必须确认宏程序软件及其所有参数已在机床上正确设置，并且必须在机床需要的地方调整测量循环或其参数。错误、缺失或被覆盖的参数可能导致机床出现无法预料的动作，从而可能损坏机床、刀具、工件或测量产品。</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>用户须对输入本应用的每个值以及传送到数控系统的每个调用承担全部责任。对于因编程错误、输入或传送错误的调用、不合适的刀具或机床设置，或对本应用或测量循环的任何误用而造成的机床损坏，Vandrel 不承担责任。</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>本应用的内容受法律保护。超出法律允许范围的复制、修改或转交须事先获得 Vandrel 的书面同意。Vandrel 的知识产权受多项法律保护，其中包括专利法、商标法和著作权法。部分内容可能属于第三方，此时受其自身权利约束。</translation>
    </message>
</context>
</TS>
