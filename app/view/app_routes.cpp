/*
 * Maps route paths to screen factories. Each ScreenBuilders function allocates a new screen on
 * every call and hands the raw pointer to its caller. appRoutes pairs 20 paths with these
 * functions, storing the function pointers rather than calling them, so building the list creates
 * no screens. Several paths share a builder, so they open the same kind of screen.
 */
#include "view/app_routes.h"

#include "view/about/about_us_screen.h"
#include "view/check_in_screens/check_in_occupied_screen.h"
#include "view/check_in_screens/check_in_screen.h"
#include "view/check_in_screens/check_in_vacant_screen.h"
#include "view/check_out_screens/check_out_occupied_screen.h"
#include "view/check_out_screens/check_out_screen.h"
#include "view/check_out_screens/edit_check_out_occupied_screen.h"
#include "view/invoice/invoice_information.h"
#include "view/invoice/pdf_form_screen.h"
#include "view/language/language_screen.h"
#include "view/profile/add_profile_screen.h"
#include "view/room_data_screens/room_status_screen.h"
#include "view/room_range/room_range_screen.h"
#include "view/search/search_screen.h"
#include "view/settings/settings_screen.h"
#include "view/settings_lists/mandatory_fields_screen.h"
#include "view/settings_lists/name_pattern_screen.h"
#include "view/wake_up_screens/wake_up_screen.h"

namespace ScreenBuilders {

// Each call returns a new heap object, and the caller takes charge of it.
Screen *checkInVacant() { return new CheckInVacantScreen; }
Screen *checkInOccupied() { return new CheckInOccupiedScreen; }
// Both "/checkout_vacant_screen" and "/checkout_occupant_screen" use this builder, so both paths
// show a CheckOutOccupiedScreen.
Screen *checkOutOccupied() { return new CheckOutOccupiedScreen; }
// The three pages of the home screen's rail have no app bar of their own.
Screen *roomStatus() { return new RoomStatusScreen; }
// Three route paths use this builder: "/wakeup_screen", "/wakeUpForm" and "/wakeupList".
Screen *wakeUp() { return new WakeUpScreen; }
Screen *settings() { return new SettingsScreen; }
Screen *language() { return new LanguageScreen; }
Screen *editCheckOutOccupied() { return new EditCheckOutOccupiedScreen; }
Screen *checkIn() { return new CheckInScreen; }
Screen *checkOut() { return new CheckOutScreen; }
Screen *roomRange() { return new RoomRangeScreen; }
Screen *addProfile() { return new AddProfileScreen; }
Screen *search() { return new SearchScreen; }
Screen *namePattern() { return new NamePatternScreen; }
Screen *mandatoryFields() { return new MandatoryFieldsScreen; }
Screen *pdfForm() { return new PdfFormScreen; }
Screen *aboutUs() { return new AboutUsScreen; }
Screen *invoiceInformation() { return new InvoiceInformation; }

} // namespace ScreenBuilders

// A new list is built on each call, and each path appears once while several builders repeat.
QList<AppRoute> AppRoutes::appRoutes()
{
    using namespace ScreenBuilders;
    return {
        {QStringLiteral("/checkin_vacant_screen"), checkInVacant},
        {QStringLiteral("/checkin_occupant_screen"), checkInOccupied},
        {QStringLiteral("/checkout_vacant_screen"), checkOutOccupied},
        {QStringLiteral("/checkout_occupant_screen"), checkOutOccupied},
        {QStringLiteral("/status_screen"), roomStatus},
        {QStringLiteral("/wakeup_screen"), wakeUp},
        {QStringLiteral("/language"), language},
        {QStringLiteral("/editCheckOut"), editCheckOutOccupied},
        {QStringLiteral("/checkIn"), checkIn},
        {QStringLiteral("/checkOut"), checkOut},
        {QStringLiteral("/wakeUpForm"), wakeUp},
        {QStringLiteral("/wakeupList"), wakeUp},
        {QStringLiteral("/roomRange"), roomRange},
        {QStringLiteral("/addProfile"), addProfile},
        {QStringLiteral("/searchProfile"), search},
        {QStringLiteral("/nameOrder"), namePattern},
        {QStringLiteral("/mandatory"), mandatoryFields},
        {QStringLiteral("/pdfForm"), pdfForm},
        {QStringLiteral("/aboutUs"), aboutUs},
        {QStringLiteral("/invoice"), invoiceInformation},
    };
}
